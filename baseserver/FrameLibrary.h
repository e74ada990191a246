// The base-server library's parameters of the provider frame.
#pragma once

#include "ZELBaseServerProvider.h"
#include "ZEL_AutoStartBaseServer.h"

namespace ZEL {
typedef ZELBaseServerProvider LibraryProvider;
typedef ZEL_AutoStartBaseServer LibraryAutoStart;
}  // namespace ZEL
