// CMPIContext of the broker: named entries handed along with every call.
#pragma once

#include "Object.h"
#include "Value.h"

namespace cimom::detail {

extern const CMPIContextFT kContextFT;
using ContextObj = Object<CMPIContext, CMPIContextFT, &kContextFT, NamedValues>;

// A context owned by the caller, with CMPIInvocationFlags set to 0.
CMPIContext* makeContext();

}  // namespace cimom::detail
