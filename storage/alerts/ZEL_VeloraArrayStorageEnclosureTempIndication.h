// ZEL_VeloraArrayStorageEnclosureTempIndication: the sender of a storage enclosure's
// temperature alert indications, CIM alert class
// "ZEL_VeloraArrayStorageEnclosureTempIndication", SNMP traps 8011 (OK, event 7), 8010
// (warning, event 8) and 8009 (critical, event 9).
//
// The change detection picks the event from the enclosure's temperature-sensor status and
// hands over the enclosure's record, filled from its enclosure record; the words of each event
// come from this class's indication database. The object owns its AlertSender (and through it
// the database) and nothing else; it is built on the caller's stack with (logger, "root/nvt")
// and used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>

namespace ZEL {

class ZEL_VeloraArrayStorageEnclosureTempIndication {
 public:
  ZEL_VeloraArrayStorageEnclosureTempIndication(const Logger& logger, const std::string& nameSpace);
  ZEL_VeloraArrayStorageEnclosureTempIndication(
      const ZEL_VeloraArrayStorageEnclosureTempIndication&) = delete;
  ZEL_VeloraArrayStorageEnclosureTempIndication& operator=(
      const ZEL_VeloraArrayStorageEnclosureTempIndication&) = delete;

  // Builds and delivers one indication; logs and sends nothing when the database has no
  // record of the event, logs a failed delivery and returns. The trap's second index is the
  // box number + 1; the controller location and the vendor are not read.
  void sendIndication(const EnclosureAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order but for the two not read.
  void sendIndication(int eventId, const std::string& location, const std::string& serialNumber,
                      const std::string& model, int controllerIndex, int boxNumber,
                      const std::string& alertingElement, const CmpiCpp::CmpiContext& context);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
