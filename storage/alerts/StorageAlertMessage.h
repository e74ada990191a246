// StorageAlertMessage: the storage half of the alert messages that the six storage senders
// hand to AlertSender: the database line, the found-record line, the hardware identity sets
// with their product prefixes, the message parts that the two controller senders and the two
// enclosure senders share, the enclosure senders' column prefix, and the event-table row of
// the senders whose trap carries one status value (StatusTrap).
//
// Each function builds a fresh message (or field list) from the caller's identity record and
// keeps nothing. No state, no thread use of its own.
//
// Identity sets, in this order; a field without a value is left out:
//   controller  HWLogicalLocation, HWFirmwareVersion "Velora Array Controller:"+firmware,
//               HWManufacturer, HWSerialNumber "Velora Array Controller:"+serial, DeviceModel
//   drive       HWFirmwareVersion "Velora Array Physical Drive:"+firmware, HWLogicalLocation,
//               HWPhysicalLocation, DeviceControllerLogicalLocation, HWSerialNumber
//               "Velora Array Physical Disk:"+serial (not when the serial contains
//               "NoSerialNum"), DeviceModel
//   enclosure   HWLogicalLocation, HWSerialNumber "Velora Array Enclosure:"+serial, DeviceModel
#pragma once

#include "ZEL/AlertMessage.h"
#include "alerts/StorageAlertRecords.h"

#include <string>
#include <vector>

namespace ZEL {

// A row of an event table whose trap carries one status value (board, temperature, storage
// volume): the event, its trap and flags and that value.
struct StatusTrap {
  int eventId;
  int trapId;
  int trapFlags;
  int status;
};

class StorageAlertMessage {
 public:
  // The database line of every storage sender but the storage-volume one.
  static constexpr const char* kDatabaseLine = "Creating VeloraArray Indication DB";

  // The event, "Send Velora Array indication: <event>" once the record is found, and the
  // alerting element.
  static AlertMessage begin(int eventId, const std::string& alertingElement);

  static std::vector<AlertField> controllerIdentity(const ControllerAlert& alert);
  static std::vector<AlertField> driveIdentity(const DriveAlert& alert);
  static std::vector<AlertField> enclosureIdentity(const EnclosureAlert& alert);

  // The controller senders' message before its trap: begin, the controller set, "set
  // variable properties: Description: <failure> CacheSizeTotal: <size> CacheSerialNumber:
  // <serial>" once the instance is taken, and with a failure description the variables
  // "FailureDescription" (1), "CacheSizeTotal" (5), "CacheSerialNumber" (1).
  static AlertMessage controller(const ControllerAlert& alert);
  // The enclosure senders' message before its trap: begin, the enclosure set and "Velora
  // Array Enclosure - populating SNMP trap info" once the alert is built.
  static AlertMessage enclosure(const EnclosureAlert& alert);

  // "1.3.6.1.4.1.32473.8.2.1.1." + column + ".".
  static std::string enclosureColumnPrefix(int column);
};

}  // namespace ZEL
