// ZEL_AutoStartBaseServer: the base-server library's auto-start instance ("PerformWork" in
// "root/nvt" every 30 seconds, staggered by 0). Key "ProviderName" = "ZELBaseServer". Owned by the
// auto-start decorator.
#pragma once

#include "AutoStartInstance.h"

namespace ZEL {

class ZEL_AutoStartBaseServer : public AutoStartInstance {
 public:
  ZEL_AutoStartBaseServer(Logger& logger, const std::string& nameSpace);
};

}  // namespace ZEL
