// The storage library's parameters of the provider frame.
#pragma once

#include "core/ZELVeloraArrayProvider.h"
#include "core/ZEL_AutoStartVeloraArray.h"

namespace ZEL {
typedef ZELVeloraArrayProvider LibraryProvider;
typedef ZEL_AutoStartVeloraArray LibraryAutoStart;
}  // namespace ZEL
