/*
 * Sends one alert for a logical drive, with its previous and current status lists and, for the
 * events in the table, a trap that gives the drive's status. The record overload builds the
 * message here, in message(), and lets AlertSender::trapOf pair the event's row with
 * trapVariables. The overload with separate arguments packs a record and calls it. Event 3 is the
 * one whose trap status depends on the record; the others take it from their row.
 */
#include "alerts/ZEL_VeloraArrayStorageVolumeIndication.h"

#include "ZEL/KXAlertIndication.h"
#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayStorageVolumeIndication",
                                "Creating VeloraArray Indication Storage Volume DB", 7};

const std::string kCtrlrHwLocationColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.20.";
const std::string kLogDrvCtlrIndexColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.1.";
const std::string kLogDrvIndexColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.2.";
const std::string kLogDrvStatusColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.4.";

// The events that carry a trap ("vntDaLogDrvStatus" the status); every other event goes out
// without one.
const int kVolumeTrap = 3034;
// A negative marker cannot collide with a real trap status, since those in both tables are
// positive.
const int kByDriveStatus = -1;  // logicalDriveTrapStatus(the record's logical-drive status)
const StatusTrap kVolumeTraps[] = {
    {1, kVolumeTrap, 8, 2},                // logical drive OK
    {2, kVolumeTrap, 16, 3},               // failed
    {3, kVolumeTrap, 12, kByDriveStatus},  // degraded
};

// "vntDaLogDrvStatus" of event 3 by the logical-drive status; a status not listed gives 1.
struct DriveStatus {
  int logicalDriveStatus;
  int trapStatus;
};

// 0x800C has no row, so it gives kOtherDriveStatus, as do small values such as 2 or 4.
const DriveStatus kDriveStatuses[] = {
    {0x8000, 9}, {0x8001, 12}, {0x8002, 10}, {0x8003, 11}, {0x8004, 5},
    {0x8005, 4}, {0x8006, 13}, {0x8007, 14}, {0x8008, 6},  {0x8009, 7},
    {0x800A, 8}, {0x800B, 16}, {0x800D, 15},
};
const int kOtherDriveStatus = 1;

std::vector<TrapVariable> trapVariables(const StatusTrap& trap, const VolumeAlert& alert) {
  const int c = alert.controllerIndex;
  // The drive index counts from 0 in the record and from 1 in the trap, so drive 0 of controller 2
  // is sent as 1 with the identifier indices 2 and 1.
  const int v = alert.logicalDriveIndex + 1;
  // Event 3 with drive status 0x8004 sends 5; event 2 sends 3 whatever the record's drive status
  // is.
  const int driveStatus =
      trap.status == kByDriveStatus
          ? ZEL_VeloraArrayStorageVolumeIndication::logicalDriveTrapStatus(alert.logicalDriveStatus)
          : trap.status;
  // The hardware location belongs to the controller and is indexed by it alone; the other three
  // variables need the drive index too.
  return {TrapVariable::text("vntDaCtrlrHwLocation", alert.hwLocation,
                             AlertSender::variableOID(kCtrlrHwLocationColumn, c)),
          TrapVariable::number("vntDaLogDrvCtlrIndex", c,
                               AlertSender::variableOID(kLogDrvCtlrIndexColumn, c, v)),
          TrapVariable::number("vtnDaLogDrvIndex", v,
                               AlertSender::variableOID(kLogDrvIndexColumn, c, v)),
          TrapVariable::number("vntDaLogDrvStatus", driveStatus,
                               AlertSender::variableOID(kLogDrvStatusColumn, c, v))};
}

// Describes the message as data for the sender: setters to apply, log lines tied to a step of the
// sending, and extra variables and arrays. Inside the body the local variable hides the function
// of the same name.
AlertMessage message(const VolumeAlert& alert) {
  AlertMessage message;
  message.eventId = alert.eventId;
  message.alertingElement = alert.alertingElement;
  message.afterRecord = {{&KXAlertIndication::setHWLogicalLocation, alert.hwLocation}};
  message.lines = {
      {AlertStep::RecordFound,
       "Send Velora Array Storage Volume indication: " + std::to_string(alert.eventId)},
      {AlertStep::InstanceTaken, "set variable names: " + alert.failureDescription},
      {AlertStep::PropertiesAdded, "Velora Array Storage Volume - populating SNMP trap info"},
      {AlertStep::TrapAdded, "Velora Array Storage Volume sending SNMP trap info"}};
  // An empty description adds no FailureDescription variable, though the log line above is still
  // set up, with nothing after its colon.
  if (!alert.failureDescription.empty()) {
    message.variables = {{"FailureDescription", AlertVariable::kString, alert.failureDescription}};
  }
  message.arrays = {{"DeviceOperationalStatus", alert.currentStatus},
                    {"DeviceOperationalStatusPrevious", alert.previousStatus}};
  return message;
}

}  // namespace

ZEL_VeloraArrayStorageVolumeIndication::ZEL_VeloraArrayStorageVolumeIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

// Searches the table for an exact match: 0x8000 gives 9, 0x800D gives 15, and an unlisted value
// gives 1 instead of an error.
int ZEL_VeloraArrayStorageVolumeIndication::logicalDriveTrapStatus(int logicalDriveStatus) {
  for (const DriveStatus& status : kDriveStatuses) {
    if (status.logicalDriveStatus == logicalDriveStatus) return status.trapStatus;
  }
  return kOtherDriveStatus;
}

void ZEL_VeloraArrayStorageVolumeIndication::sendIndication(
    int eventId, const std::string& hwLocation, int controllerIndex, int logicalDriveIndex,
    int logicalDriveStatus, const std::vector<int>& previousStatus,
    const std::vector<int>& currentStatus, const std::string& failureDescription,
    const std::string& alertingElement, const CmpiCpp::CmpiContext& context) {
  // Filled by position: the previous status list comes before the current one, and swapping the
  // two would still compile.
  sendIndication(
      VolumeAlert{eventId, hwLocation, controllerIndex, logicalDriveIndex, logicalDriveStatus,
                  previousStatus, currentStatus, failureDescription, alertingElement},
      context);
}

void ZEL_VeloraArrayStorageVolumeIndication::sendIndication(const VolumeAlert& alert,
                                                            const CmpiCpp::CmpiContext& context) {
  _sender.send(message(alert), AlertSender::trapOf(kVolumeTraps, alert, trapVariables), context);
}

}  // namespace ZEL
