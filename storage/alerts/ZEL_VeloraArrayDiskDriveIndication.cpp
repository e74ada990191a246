/*
 * Turns a change in a physical drive's status or SSD wear into an alert message and, for the
 * events listed in kDriveEvents, an SNMP trap. The overload with the long argument list fills a
 * DriveAlert and passes it on; the other builds the message, marks it withheld if kSuppressions
 * matches, derives the trap and gives both to _sender. Trap contents are decided in two stages:
 * the event's row comes first, and event 5 then refines it by the drive's current status. The
 * tables are constant, so new events or statuses are mostly a matter of adding rows.
 */
#include "alerts/ZEL_VeloraArrayDiskDriveIndication.h"

#include "VeloraArrayEnums.h"
#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayDiskDriveIndication",
                                StorageAlertMessage::kDatabaseLine, 15};

const char* const kControllerLocationColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.20.";
const char* const kDriveTable = "1.3.6.1.4.1.32473.3.2.5.1.1.";

const int kStatusTrap = 3046;
const int kWearTrap = 3049;

// Wildcard for kSuppressions. It lies outside the range of unsigned short, the type in which the
// long sendIndication takes its statuses, so no status passed that way can equal it.
const int kAnyStatus = -1;

// What the trap of one event carries.
struct DriveTrap {
  int trapId = 0;  // 0: no trap
  int trapFlags = AlertTrap::kDefaultFlags;
  int failureCode = 0;  // "vntDaPhyDrvFailureCode"
  int driveStatus = 0;  // "vntDaPhyDrvStatus"
  int wearStatus = 0;   // "vntDaPhyDrvSSDWearStatus"
};

// One row of the event table. kByCurrentStatus marks event 5, whose drive status, flags and
// failure code come from the degraded-status table.
const int kByCurrentStatus = -1;

// Rows are filled by position, so a new field or a reordering must be carried through the whole
// table. A wear row needs kWearTrap together with wearIsCurrent: the trap number selects the wear
// OID, while the flag selects the wear value.
struct DriveEvent {
  int eventId;
  int trapId;
  int trapFlags;
  bool keepsFailureCode;  // false: failure code 0 whatever was passed
  int driveStatus;
  bool wearIsCurrent;  // true: the current status is the SSD wear status
};

// event, trap, flags, keeps the failure code, drive status, wear status is the current one
const DriveEvent kDriveEvents[] = {
    {1, kStatusTrap, 8, false, 2, false},                 // drive OK
    {2, kStatusTrap, 16, true, 3, false},                 // failed
    {4, kStatusTrap, 12, false, 4, false},                // predicted to fail
    {5, kStatusTrap, 12, true, kByCurrentStatus, false},  // degraded
    {6, kWearTrap, 12, false, 8, true},                   // SSD worn out
    {7, kStatusTrap, 16, false, 9, false},                // not authenticated
    {8, kWearTrap, 16, false, 4, true},                   // SSD wear unavailable
    {9, kWearTrap, 16, false, 4, true},                   // SSD wear threshold reached
    {10, kWearTrap, 16, false, 4, true},                  // SSD endurance low
    {11, kWearTrap, 16, false, 4, true},                  // SSD close to wearing out
    {12, kStatusTrap, 8, false, 2, false},                // SSD wear OK
};

// Event 5 by the current status; a status not listed gives drive status 1 and keeps the
// event's flags and failure code.
struct DegradedStatus {
  int currentStatus;
  int trapFlags;
  bool keepsFailureCode;
  int driveStatus;
};

const DegradedStatus kDegradedStatuses[] = {
    {kDiskStatusEraseQueued, 12, true, 7},
    {kDiskStatusErasing, 12, true, 5},
    {kDiskStatusErased, 12, true, 6},
    {kDiskStatusFailedOnePath, 8, false, 2},
};
const int kOtherDegradedStatus = 1;

// Status changes that are never delivered.
struct Suppression {
  int eventId;
  int previousStatus;  // kAnyStatus matches every status
  int currentStatus;
};

// Both statuses of a row must match. Event 5 going from kDiskStatusOk to kDiskStatusFailedOnePath
// is withheld, but the same event coming from kDiskStatusErasing is delivered. Event 1 after
// kDiskStatusFailedOnePath is withheld whatever the current status is.
const Suppression kSuppressions[] = {
    {1, kDiskStatusFailedOnePath, kAnyStatus},
    {5, kDiskStatusOk, kDiskStatusFailedOnePath},
};

// "vntDaPhyDrvType" by the drive interface; any other interface gives 1.
struct DriveType {
  int driveInterface;
  int driveType;
};

// Interface 2 gives type 3 and interface 3 gives type 4; interface 0, having no row, falls back to
// kOtherDriveType.
const DriveType kDriveTypes[] = {{2, 3}, {3, 4}};
const int kOtherDriveType = 1;

bool statusMatches(int pattern, int status) {
  return pattern == kAnyStatus || pattern == status;
}

bool suppressed(int eventId, int previousStatus, int currentStatus) {
  for (const Suppression& s : kSuppressions) {
    if (s.eventId == eventId && statusMatches(s.previousStatus, previousStatus) &&
        statusMatches(s.currentStatus, currentStatus)) {
      return true;
    }
  }
  return false;
}

// Expects trap to hold the values of the event's row already, because it overwrites only what the
// current status changes. With kDiskStatusFailedOnePath, event 5's flags drop from 12 to 8, the
// failure code is cleared and the drive status becomes 2.
void applyDegradedStatus(int currentStatus, DriveTrap& trap) {
  for (const DegradedStatus& degraded : kDegradedStatuses) {
    if (degraded.currentStatus == currentStatus) {
      trap.trapFlags = degraded.trapFlags;
      if (!degraded.keepsFailureCode) trap.failureCode = 0;
      trap.driveStatus = degraded.driveStatus;
      return;
    }
  }
  // Reached only when no row matched, so flags 12 and the passed failure code stay as decideTrap
  // set them.
  trap.driveStatus = kOtherDegradedStatus;
}

// The trap of a delivered event (trapId 0 for an event without one).
DriveTrap decideTrap(int eventId, int currentStatus, int failureCode) {
  DriveTrap trap;
  const DriveEvent* event = AlertSender::findEvent(kDriveEvents, eventId);
  // An event without a row, such as 3, keeps trapId 0, which alertTrap reads as no trap.
  if (event == nullptr) return trap;
  trap.trapId = event->trapId;
  trap.trapFlags = event->trapFlags;
  trap.failureCode = event->keepsFailureCode ? failureCode : 0;
  // For wear events the caller passes the wear status as currentStatus, so it goes out here while
  // driveStatus takes the fixed number of the row. Event 9 with current status 3 gives wear status
  // 3 and drive status 4.
  trap.wearStatus = event->wearIsCurrent ? currentStatus : 0;
  // Must come after the assignments above, since applyDegradedStatus may replace the flags and
  // clear the failure code they set.
  if (event->driveStatus == kByCurrentStatus) {
    applyDegradedStatus(currentStatus, trap);
  } else {
    trap.driveStatus = event->driveStatus;
  }
  return trap;
}

int driveType(int driveInterface) {
  for (const DriveType& type : kDriveTypes) {
    if (type.driveInterface == driveInterface) return type.driveType;
  }
  return kOtherDriveType;
}

// The dot after the column is needed because the indexes are appended to this prefix: column 37
// gives "1.3.6.1.4.1.32473.3.2.5.1.1.37.".
std::string driveOID(int column, int controllerIndex, int driveIndex) {
  return AlertSender::variableOID(kDriveTable + std::to_string(column) + ".", controllerIndex,
                                  driveIndex);
}

std::vector<TrapVariable> trapVariables(const DriveTrap& trap, const DriveAlert& drive) {
  const int c = drive.controllerIndex;
  const int d = drive.driveIndex;
  // A drive status trap has no wear instance to name, so its OID is "-1". The variable itself
  // stays in the list, with the wear status 0 that decideTrap leaves for such events, and the list
  // has the same length and order for both traps.
  const std::string wearOID = trap.trapId == kWearTrap ? driveOID(73, c, d) : std::string("-1");
  return {
      TrapVariable::text("vntDaCntlrHwLocation", drive.controllerLocation,
                         AlertSender::variableOID(kControllerLocationColumn, c)),
      TrapVariable::number("vntDaPhyDrvCntlrIndex", c, driveOID(1, c, d)),
      TrapVariable::number("vntDaPhyDrvIndex", d, driveOID(2, c, d)),
      TrapVariable::text("vntDaPhyDrvLocationString", drive.location, driveOID(64, c, d)),
      TrapVariable::number("vntDaPhyDrvType", driveType(drive.driveInterface), driveOID(60, c, d)),
      TrapVariable::text("vntDaPhyDrvModel", drive.model, driveOID(3, c, d)),
      TrapVariable::text("vntDaPhyDrvFWRev", drive.firmwareRevision, driveOID(4, c, d)),
      TrapVariable::text("vntDaPhyDrvSerialNum", drive.serialNumber, driveOID(51, c, d)),
      TrapVariable::number("vntDaPhyDrvFailureCode", trap.failureCode, driveOID(55, c, d)),
      TrapVariable::number("vntDaPhyDrvStatus", trap.driveStatus, driveOID(37, c, d)),
      TrapVariable::number("vntDaPhyDrvBusNumber", drive.busNumber, driveOID(50, c, d)),
      TrapVariable::number("vntDaPhyDrvSSDWearStatus", trap.wearStatus, wearOID),
  };
}

AlertTrap alertTrap(const DriveAlert& alert) {
  const DriveTrap trap = decideTrap(alert.eventId, alert.currentStatus, alert.failureCode);
  // The variables are built only when there is a trap; otherwise a default AlertTrap is returned.
  return trap.trapId == 0 ? AlertTrap()
                          : AlertTrap{trap.trapId, trap.trapFlags, trapVariables(trap, alert)};
}

// Each log line is tied to an AlertStep, the point in the sending at which it belongs, instead of
// being logged here. The description and interface line is added even when the failure description
// is empty.
AlertMessage message(const DriveAlert& alert) {
  AlertMessage message = StorageAlertMessage::begin(alert.eventId, alert.alertingElement);
  message.identity = StorageAlertMessage::driveIdentity(alert);
  const std::string driveInterface = std::to_string(alert.driveInterface);
  message.lines.push_back({AlertStep::InstanceTaken,
                           "set variable properties: Description: " + alert.failureDescription +
                               " Drive Interface: " + driveInterface});
  message.lines.push_back(
      {AlertStep::PropertiesAdded, "Velora Array Disk Drive populating SNMP trap info"});
  message.lines.push_back({AlertStep::TrapAdded, "Velora Array Disk Drive sending SNMP trap info"});
  // Without a failure description none of the three variables is set, so a last failure
  // description on its own is not carried. The interface travels as decimal text even though its
  // type is marked kUint16.
  if (!alert.failureDescription.empty()) {
    message.variables = {
        {"FailureDescription", AlertVariable::kString, alert.failureDescription},
        {"DriveInterface", AlertVariable::kUint16, driveInterface},
        {"LastFailureDescription", AlertVariable::kString, alert.lastFailureDescription}};
  }
  return message;
}

}  // namespace

ZEL_VeloraArrayDiskDriveIndication::ZEL_VeloraArrayDiskDriveIndication(const Logger& logger,
                                                                       const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_VeloraArrayDiskDriveIndication::sendIndication(
    unsigned int eventId, unsigned short previousStatus, unsigned short currentStatus,
    const std::string& firmwareRevision, const std::string& location,
    const std::string& physicalLocation, const std::string& controllerLocation,
    const std::string& serialNumber, const std::string& model, int controllerIndex, int driveIndex,
    unsigned short driveInterface, unsigned short failureCode, int busNumber,
    const std::string& lastFailureDescription, const std::string& failureDescription,
    const std::string& alertingElement, const CmpiCpp::CmpiContext& context) {
  // Filled by position, so the order must follow DriveAlert. Several neighbouring fields are
  // strings, and swapping two of them would still compile.
  sendIndication(
      DriveAlert{static_cast<int>(eventId), previousStatus, currentStatus, firmwareRevision,
                 location, physicalLocation, controllerLocation, serialNumber, model,
                 controllerIndex, driveIndex, driveInterface, failureCode, busNumber,
                 lastFailureDescription, failureDescription, alertingElement},
      context);
}

void ZEL_VeloraArrayDiskDriveIndication::sendIndication(const DriveAlert& alert,
                                                        const CmpiCpp::CmpiContext& context) {
  AlertMessage drive = message(alert);
  // Suppression is only marked on the message, not acted on by returning early: the trap is still
  // worked out and send is still called, with withheld telling it not to deliver.
  drive.withheld = suppressed(alert.eventId, alert.previousStatus, alert.currentStatus);
  _sender.send(drive, alertTrap(alert), context);
}

}  // namespace ZEL
