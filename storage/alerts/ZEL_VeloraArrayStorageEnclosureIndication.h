// ZEL_VeloraArrayStorageEnclosureIndication: the sender of a storage enclosure's power-supply
// and fan alert indications, CIM alert class "ZEL_VeloraArrayStorageEnclosureIndication",
// SNMP traps 8031 (power supply, events 1 to 3) and 8029 (fan, events 4 to 6).
//
// The change detection picks the event from the enclosure's power-supply or fan status and
// hands over the enclosure's record, filled from its enclosure record and the controller's
// location text; the words of each event come from this class's indication database. The
// object owns its AlertSender (and through it the database) and nothing else; it is built on
// the caller's stack with (logger, "root/nvt") and used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>

namespace ZEL {

class ZEL_VeloraArrayStorageEnclosureIndication {
 public:
  ZEL_VeloraArrayStorageEnclosureIndication(const Logger& logger, const std::string& nameSpace);
  ZEL_VeloraArrayStorageEnclosureIndication(const ZEL_VeloraArrayStorageEnclosureIndication&) =
      delete;
  ZEL_VeloraArrayStorageEnclosureIndication& operator=(
      const ZEL_VeloraArrayStorageEnclosureIndication&) = delete;

  // Builds and delivers one indication; logs and sends nothing when the database has no
  // record of the event, logs a failed delivery and returns. The vendor and the controller
  // location go to the trap only; the trap's second index is the box number + 1.
  void sendIndication(const EnclosureAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order.
  void sendIndication(unsigned int eventId, const std::string& location,
                      const std::string& controllerLocation, const std::string& serialNumber,
                      const std::string& model, const std::string& vendor, int controllerIndex,
                      int boxNumber, const std::string& alertingElement,
                      const CmpiCpp::CmpiContext& context);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
