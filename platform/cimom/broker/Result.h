// CMPIResult of the broker: collects what a provider returns into a
// cimom::ResultData that the object manager owns (the result only refers to it).
#pragma once

#include "Object.h"
#include "cimom/Broker.h"

namespace cimom::detail {

struct ResultTarget {
  ResultData* into = nullptr;
};

extern const CMPIResultFT kResultFT;
using ResultObj = Object<CMPIResult, CMPIResultFT, &kResultFT, ResultTarget>;

// A result owned by the caller.
CMPIResult* makeResult(ResultData& into);

}  // namespace cimom::detail
