// CMPIEnumeration of the broker: copies of a list of values, read in order.
#pragma once

#include <cstddef>
#include <vector>

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

struct EnumerationData {
  std::vector<Value> items;
  size_t next = 0;
};

extern const CMPIEnumerationFT kEnumerationFT;
using EnumerationObj = Object<CMPIEnumeration, CMPIEnumerationFT, &kEnumerationFT, EnumerationData>;

// An enumeration registered in the calling thread's innermost scope.
CMPIEnumeration* newEnumeration(std::vector<Value> items);

}  // namespace cimom::detail
