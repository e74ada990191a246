// ZEL_VeloraArrayCntlrIndication: the sender of a RAID controller's board-status alert
// indications, CIM alert class "ZEL_VeloraArrayCntlrIndication", SNMP trap 3015.
//
// The change detection picks the event (1 board OK, 2 board failed; any other event goes out
// without a trap) and hands over the controller's record as read from its last controller
// data; the words of each event come from this class's indication database. The object owns
// its AlertSender (and through it the database) and nothing else; it is built on the
// caller's stack with (logger, "root/nvt") and used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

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
  // number appear only among the variables (with a non-empty failure description); the
  // cache state is not read.
  void sendIndication(const ControllerAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order (cache state 0).
  void sendIndication(int eventId, int controllerIndex, int slotNumber,
                      const std::string& firmwareVersion, const std::string& hwLocation,
                      const std::string& manufacturer, const std::string& serialNumber,
                      const std::string& model, const std::string& failureDescription,
                      unsigned int cacheSize, const std::string& cacheSerialNumber,
                      const std::string& alertingElement, const CmpiCpp::CmpiContext& context);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
