// ZEL_MPIndication: the sender of every management-processor alert indication (class
// "ZEL_MPIndication", delivered into the namespace it is made with, "root/nvt").
//
// Events: 1 the member filter changed, 2, 3 and 4 the collection status changed to OK,
// degraded or error, 5 the hacker-attempt threshold exceeded, 6 a self-test error, 7 a lasting
// interface error, 100 the heartbeat. The texts come from the indication database of the
// class; the sender adds the extra text to the description, the trap properties of events 5
// to 7 ("TrapID", "vntHoTrapFlags", "sysName", "varbind3") and "IndicationOIDs" of four
// elements. Ownership: a short-lived object owning its AlertSender (and so its database);
// each caller makes one, sends and destroys it. Thread safety: one thread per object.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "Logger.h"
#include "ZEL/AlertSender.h"

#include <string>

namespace ZEL {

class ZEL_MPIndication {
 public:
  ZEL_MPIndication(const Logger& logger, const std::string& nameSpace);

  // Builds and delivers event `event`; the alerting element and the extra text are left out
  // of the heartbeat. `variableValue` is the trap value of events 5 and 6. Failures are
  // logged, never thrown.
  void sendIndication(int event, const std::string& alertingElement, const std::string& extraText,
                      const CmpiCpp::CmpiContext& ctx, int variableValue) const;

 private:
  AlertSender _sender;
};

}  // namespace ZEL
