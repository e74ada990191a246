// ZEL_AutoStartFrameTest: the auto-start instance of the frame's test library.
#pragma once

#include "AutoStartInstance.h"

namespace ZEL {

class ZEL_AutoStartFrameTest : public AutoStartInstance {
 public:
  ZEL_AutoStartFrameTest(Logger& logger, const std::string& nameSpace);
};

}  // namespace ZEL
