// ZEL_VeloraArrayDiskDriveIndication: the sender of a physical drive's status and SSD-wear
// alert indications, CIM alert class "ZEL_VeloraArrayDiskDriveIndication", SNMP traps 3046
// (drive status) and 3049 (SSD wear).
//
// The change detection picks the event from the drive's status or wear status and hands over
// the drive's record, filled from its drive record and the controller's location text; the
// words of each event come from this class's indication database. The only sender that may
// deliver nothing after building an indication: event 1 from previous status 0x8003, and
// event 5 with status 0x8003 from previous status 1. The object owns its AlertSender (and
// through it the database) and nothing else; it is built on the caller's stack with (logger,
// "root/nvt") and used by one thread.
#pragma once

#include "ZEL/AlertSender.h"
#include "alerts/StorageAlertRecords.h"

#include "CmpiCpp/CmpiContext.h"

#include "Logger.h"

#include <string>

namespace ZEL {

class ZEL_VeloraArrayDiskDriveIndication {
 public:
  ZEL_VeloraArrayDiskDriveIndication(const Logger& logger, const std::string& nameSpace);
  ZEL_VeloraArrayDiskDriveIndication(const ZEL_VeloraArrayDiskDriveIndication&) = delete;
  ZEL_VeloraArrayDiskDriveIndication& operator=(const ZEL_VeloraArrayDiskDriveIndication&) = delete;

  // Builds and delivers one indication; logs and sends nothing when the database has no
  // record of the event or the event is suppressed, logs a failed delivery and returns. For
  // the SSD-wear events the current status is the wear status. The drive index is used as
  // given (box * 65536 + bay); the serial number goes to the trap even when it holds
  // "NoSerialNum".
  void sendIndication(const DriveAlert& alert, const CmpiCpp::CmpiContext& context);
  // The same, the record's fields as arguments in its order.
  void sendIndication(unsigned int eventId, unsigned short previousStatus,
                      unsigned short currentStatus, const std::string& firmwareRevision,
                      const std::string& location, const std::string& physicalLocation,
                      const std::string& controllerLocation, const std::string& serialNumber,
                      const std::string& model, int controllerIndex, int driveIndex,
                      unsigned short driveInterface, unsigned short failureCode, int busNumber,
                      const std::string& lastFailureDescription,
                      const std::string& failureDescription, const std::string& alertingElement,
                      const CmpiCpp::CmpiContext& context);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
