// The management-processor library's parameters of the provider frame.
#pragma once

#include "ZELMPLiteProvider.h"
#include "ZEL_AutoStartMP.h"

namespace ZEL {
typedef ZELMPLiteProvider LibraryProvider;
typedef ZEL_AutoStartMP LibraryAutoStart;
}  // namespace ZEL
