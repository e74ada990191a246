// ZEL_VeloraArrayCntlrIndication: the sender of a RAID controller's board-status alert
// indications, CIM alert class "ZEL_VeloraArrayCntlrIndication", SNMP trap 3015.
//
// The change detection picks the event (1 board OK, 2 board failed; any other event goes out
// without a trap) and passes the controller's identity as read from its last controller data;
// the words of each event come from this class's indication database. The object owns that
// database (made by the constructor, deleted by the destructor) and nothing else; it is built
// on the caller's stack with (logger, "root/nvt") and used by one thread.
#pragma once

#include "alerts/StorageAlertSender.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>

namespace ZEL {

class ZEL_VeloraArrayCntlrIndication {
 public:
  ZEL_VeloraArrayCntlrIndication(const Logger& logger, const std::string& nameSpace);
  ZEL_VeloraArrayCntlrIndication(const ZEL_VeloraArrayCntlrIndication&) = delete;
  ZEL_VeloraArrayCntlrIndication& operator=(const ZEL_VeloraArrayCntlrIndication&) = delete;

  // Builds and delivers one indication; logs and sends nothing when the database has no
  // record of the event, logs a failed delivery and returns. The controller index names the
  // trap variables' instance; the slot goes to "vntDaCtrlrSlot"; the cache size and serial
  // number appear only among the variables (with a non-empty failure description).
  void sendIndication(int eventId, int controllerIndex, int slotNumber,
                      const std::string& firmwareVersion, const std::string& hwLocation,
                      const std::string& manufacturer, const std::string& serialNumber,
                      const std::string& model, const std::string& failureDescription,
                      unsigned int cacheSize, const std::string& cacheSerialNumber,
                      const std::string& alertingElement, const CmpiCpp::CmpiContext& context);

 private:
  StorageAlertSender _sender;
};

}  // namespace ZEL
