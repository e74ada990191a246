// CMPIArray of the broker: a fixed number of elements of one type, each null
// until set.
#pragma once

#include <vector>

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

struct ArrayData {
  CMPIType type = CMPI_null;  // of each element (never CMPI_chars)
  std::vector<Value> elements;
  // The element type the array was made with (CMPI_chars for an array made as
  // one); setElementAt takes only elements of `type` or of this type.
  CMPIType madeAs = CMPI_null;
};

extern const CMPIArrayFT kArrayFT;
using ArrayObj = Object<CMPIArray, CMPIArrayFT, &kArrayFT, ArrayData>;

// An array registered in the calling thread's innermost scope; `type` must be
// an element type (CMPI_RC_ERR_INVALID_DATA_TYPE otherwise). CMPI_chars and an
// array type code are taken for their element type.
CMPIArray* newArray(CMPICount size, CMPIType type, CMPIrc* rc);
// An array registered like newArray, holding copies of `elements`.
CMPIArray* newArrayOf(CMPIType type, std::vector<Value> elements);

}  // namespace cimom::detail
