// PerfmonDecorator: the performance monitor; logs how long each request took.
//
// The frame puts it between the auto-start decorator and the provider when performance
// monitoring is on. It builds the provider through its creation callback while it is
// constructed and forwards everything to it (see ProviderDecorator for forwarding and
// ownership). After each request, and cleanup, it logs one info line
// "<operation> <path> [<name>] took <ms> ms" on a copy of the given logger with
// ":PerfmonDecorator" appended to its log source; a request that throws is logged the same
// way with ", threw" appended, and its exception then leaves unchanged. The time is measured
// on the monotonic clock.
#pragma once

#include "ZEL/CreationCallback.h"
#include "ZEL/ProviderDecorator.h"

namespace ZEL {

class PerfmonDecorator : public ProviderDecorator {
 public:
  PerfmonDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger, CreationCallback create);

 protected:
  void handle(const Request& request, const std::function<void()>& forward) override;

 private:
  void logTime(const Request& request, double milliseconds, bool threw) const;
};

}  // namespace ZEL
