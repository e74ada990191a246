// The frame test library's parameters of the provider frame.
#pragma once

#include "FrameTestProvider.h"
#include "ZEL_AutoStartFrameTest.h"

namespace ZEL {
typedef FrameTestProvider LibraryProvider;
typedef ZEL_AutoStartFrameTest LibraryAutoStart;
}  // namespace ZEL
