/*
 * Turns identity records into plain message data, without touching an alert object itself. An
 * identity set is a list that pairs a KXAlertIndication setter with its text, and an empty text
 * marks a field to leave out. The controller and enclosure messages both start from begin(), then
 * take their identity set and append a log line tagged with the step it belongs to. Prefixes are
 * applied while the lists are built, so a missing value has to stay empty at that point.
 */
#include "alerts/StorageAlertMessage.h"

#include "ZEL/AlertSender.h"
#include "ZEL/KXAlertIndication.h"

namespace ZEL {
namespace {

// `prefix` + `value`, or empty (a field left out) when there is no value.
std::string prefixed(const char* prefix, const std::string& value) {
  // The test comes before the prefix is joined on. Otherwise a missing firmware version would turn
  // into the bare text "Velora Array Controller:" and no longer count as empty.
  return value.empty() ? std::string() : prefix + value;
}

// The product prefixes of the identity texts.
const char* const kControllerPrefix = "Velora Array Controller:";
const char* const kDrivePrefix = "Velora Array Physical Drive:";
const char* const kDiskSerialPrefix = "Velora Array Physical Disk:";
const char* const kEnclosurePrefix = "Velora Array Enclosure:";

// The drive's serial number as its alerts show it: none when the drive reports it has none.
const char* const kNoSerialNumber = "NoSerialNum";

// The marker is searched for anywhere in the text, so "NoSerialNum" with padding around it is
// dropped as well. A serial of "ABC1" becomes "Velora Array Physical Disk:ABC1".
std::string driveSerialNumber(const std::string& serialNumber) {
  return serialNumber.find(kNoSerialNumber) == std::string::npos
             ? prefixed(kDiskSerialPrefix, serialNumber)
             : std::string();
}

}  // namespace

AlertMessage StorageAlertMessage::begin(int eventId, const std::string& alertingElement) {
  AlertMessage message;
  message.eventId = eventId;
  message.lines.push_back(
      {AlertStep::RecordFound, "Send Velora Array indication: " + std::to_string(eventId)});
  message.alertingElement = alertingElement;
  return message;
}

std::vector<AlertField> StorageAlertMessage::controllerIdentity(const ControllerAlert& alert) {
  return {{&KXAlertIndication::setHWLogicalLocation, alert.hwLocation},
          {&KXAlertIndication::setHWFirmwareVersion,
           prefixed(kControllerPrefix, alert.firmwareVersion)},
          {&KXAlertIndication::setHWManufacturer, alert.manufacturer},
          {&KXAlertIndication::setHWSerialNumber, prefixed(kControllerPrefix, alert.serialNumber)},
          {&KXAlertIndication::setDeviceModel, alert.model}};
}

// Firmware and serial number carry different prefixes, "Physical Drive" and "Physical Disk".
// Merging the two constants would change the text of the alerts.
std::vector<AlertField> StorageAlertMessage::driveIdentity(const DriveAlert& alert) {
  return {
      {&KXAlertIndication::setHWFirmwareVersion, prefixed(kDrivePrefix, alert.firmwareRevision)},
      {&KXAlertIndication::setHWLogicalLocation, alert.location},
      {&KXAlertIndication::setHWPhysicalLocation, alert.physicalLocation},
      {&KXAlertIndication::setDeviceControllerLogicalLocation, alert.controllerLocation},
      {&KXAlertIndication::setHWSerialNumber, driveSerialNumber(alert.serialNumber)},
      {&KXAlertIndication::setDeviceModel, alert.model}};
}

std::vector<AlertField> StorageAlertMessage::enclosureIdentity(const EnclosureAlert& alert) {
  return {{&KXAlertIndication::setHWLogicalLocation, alert.location},
          {&KXAlertIndication::setHWSerialNumber, prefixed(kEnclosurePrefix, alert.serialNumber)},
          {&KXAlertIndication::setDeviceModel, alert.model}};
}

AlertMessage StorageAlertMessage::controller(const ControllerAlert& alert) {
  AlertMessage message = begin(alert.eventId, alert.alertingElement);
  message.identity = controllerIdentity(alert);
  const std::string cacheSize = std::to_string(alert.cacheSize);
  // This line is added even when the failure description is empty; only the variables below depend
  // on it.
  message.lines.push_back({AlertStep::InstanceTaken,
                           "set variable properties: Description: " + alert.failureDescription +
                               " CacheSizeTotal: " + cacheSize +
                               " CacheSerialNumber: " + alert.cacheSerialNumber});
  // The three variables go together: without a failure description, the cache size and cache
  // serial number are left out too. The size is tagged kUint32 but travels as text, the same
  // string that the log line shows.
  if (!alert.failureDescription.empty()) {
    message.variables = {{"FailureDescription", AlertVariable::kString, alert.failureDescription},
                         {"CacheSizeTotal", AlertVariable::kUint32, cacheSize},
                         {"CacheSerialNumber", AlertVariable::kString, alert.cacheSerialNumber}};
  }
  return message;
}

AlertMessage StorageAlertMessage::enclosure(const EnclosureAlert& alert) {
  AlertMessage message = begin(alert.eventId, alert.alertingElement);
  message.identity = enclosureIdentity(alert);
  message.lines.push_back(
      {AlertStep::AlertBuilt, "Velora Array Enclosure - populating SNMP trap info"});
  return message;
}

std::string StorageAlertMessage::enclosureColumnPrefix(int column) {
  // The trailing dot lets an index be appended directly: column 4 ends in ".8.2.1.1.4.".
  return AlertSender::kEnterprisePrefix + ".8.2.1.1." + std::to_string(column) + ".";
}

}  // namespace ZEL
