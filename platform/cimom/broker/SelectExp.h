// CMPISelectExp of the broker: a stand-in that remembers its query text. There
// is no query engine: evaluation and the condition getters are not supported.
#pragma once

#include <string>

#include "Object.h"

namespace cimom::detail {

struct SelectExpData {
  std::string query;
  std::string language;
};

extern const CMPISelectExpFT kSelectExpFT;
using SelectExpObj = Object<CMPISelectExp, CMPISelectExpFT, &kSelectExpFT, SelectExpData>;

// A select expression owned by the caller.
CMPISelectExp* makeSelectExp(SelectExpData data);
// A select expression registered in the calling thread's innermost scope.
CMPISelectExp* newSelectExp(SelectExpData data);

}  // namespace cimom::detail
