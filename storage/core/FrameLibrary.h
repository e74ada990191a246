// The storage library's parameters of the provider frame.
#pragma once

#include "ZELVeloraArrayProvider.h"
#include "ZEL_AutoStartVeloraArray.h"

namespace ZEL {
typedef ZELVeloraArrayProvider LibraryProvider;
typedef ZEL_AutoStartVeloraArray LibraryAutoStart;
}  // namespace ZEL
