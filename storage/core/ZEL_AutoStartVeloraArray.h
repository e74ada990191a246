// ZEL_AutoStartVeloraArray: the storage library's auto-start instance
// ("PerformWork" in "root/nvt" every 30 seconds, staggered by 18).
// Key "ProviderName" = "ZELVeloraArray". Owned by the auto-start decorator.
#pragma once

#include "AutoStartInstance.h"

namespace ZEL {

class ZEL_AutoStartVeloraArray : public AutoStartInstance {
 public:
  ZEL_AutoStartVeloraArray(Logger& logger, const std::string& nameSpace);
};

}  // namespace ZEL
