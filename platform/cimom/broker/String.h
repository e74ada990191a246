// CMPIString of the broker: an immutable text.
#pragma once

#include <string>

#include "Object.h"

namespace cimom::detail {

extern const CMPIStringFT kStringFT;
using StringObj = Object<CMPIString, CMPIStringFT, &kStringFT, std::string>;

// A string owned by the caller (as a clone is).
CMPIString* makeString(std::string text);
// A string registered in the calling thread's innermost scope.
CMPIString* newString(std::string text);
// The text of any CMPIString ("" for a null one).
std::string textOf(const CMPIString* string);

}  // namespace cimom::detail
