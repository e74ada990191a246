// ZEL_VeloraArrayIndication: the sender of the controller cache, cache-battery and heartbeat
// alert indications, CIM alert class "ZEL_VeloraArrayIndication".
//
// Built on the caller's stack with (logger, "root/nvt"); each sendIndication looks the event
// up in the class's indication database and delivers one indication (or logs and sends
// nothing when there is no record). Cache events 9, 10 and 11 carry trap 3038, battery event
// 8 trap 3040; events 6 and 7, the heartbeat 100 and every other event carry no trap. The
// heartbeat never names an alerting element and its summary ends in the indication's id.
// The object owns its AlertSender (and through it the database) and nothing else; it is
// used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>

namespace ZEL {

class ZEL_VeloraArrayIndication {
 public:
  ZEL_VeloraArrayIndication(const Logger& logger, const std::string& nameSpace);
  ~ZEL_VeloraArrayIndication() = default;
  ZEL_VeloraArrayIndication(const ZEL_VeloraArrayIndication&) = delete;
  ZEL_VeloraArrayIndication& operator=(const ZEL_VeloraArrayIndication&) = delete;

  // The alert of one controller record; the heartbeat is a record with event 100 and
  // nothing else set.
  void sendIndication(const ControllerAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order (slot number 0).
  void sendIndication(int eventId, int controllerIndex, unsigned short cacheState,
                      const std::string& firmwareVersion, const std::string& hwLocation,
                      const std::string& manufacturer, const std::string& serialNumber,
                      const std::string& model, const std::string& failureDescription,
                      unsigned int cacheSize, const std::string& cacheSerialNumber,
                      const std::string& alertingElement, const CmpiCpp::CmpiContext& context);

  // The cache error code ("vntDaAccelErrCode") of events 10 and 11 for a cache state.
  static int cacheErrorCode(unsigned short cacheState);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
