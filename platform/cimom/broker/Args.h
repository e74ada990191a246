// CMPIArgs of the broker: method arguments by name, in the order added.
#pragma once

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

extern const CMPIArgsFT kArgsFT;
using ArgsObj = Object<CMPIArgs, CMPIArgsFT, &kArgsFT, NamedValues>;

// Arguments registered in the calling thread's innermost scope.
CMPIArgs* newArgs();

}  // namespace cimom::detail
