// ZEL_AutoStartMP: the management-processor library's auto-start instance ("PerformWork" in
// "root/nvt" every 30 seconds, staggered by 30). Key "ProviderName" = "ZELMPLite". Owned by the
// auto-start decorator.
#pragma once

#include "AutoStartInstance.h"

namespace ZEL {

class ZEL_AutoStartMP : public AutoStartInstance {
 public:
  ZEL_AutoStartMP(Logger& logger, const std::string& nameSpace);
};

}  // namespace ZEL
