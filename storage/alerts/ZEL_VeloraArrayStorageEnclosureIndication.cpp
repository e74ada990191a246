/*
 * Sends one alert for an enclosure event, with a trap that describes the enclosure when the event
 * is in the table. The record overload takes the message from StorageAlertMessage::enclosure and
 * the trap from AlertSender::trapOf, which is given the table and trapVariables; the other
 * overload packs its arguments into a record first.
 */
#include "alerts/ZEL_VeloraArrayStorageEnclosureIndication.h"

#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayStorageEnclosureIndication",
                                StorageAlertMessage::kDatabaseLine, 11};

const int kPowerSupplyTrap = 8031;
const int kFanTrap = 8029;
const int kPowerSupplyStatusColumn = 11;
const int kFanStatusColumn = 7;

// The events that carry a trap; every other event goes out without one.
struct EnclosureTrap {
  int eventId;
  int trapId;
  int trapFlags;
  int status;        // "vntSsBoxFanorPowerSupplyStatus"
  int statusColumn;  // the column of the status variable's identifier
};

// Events 1 and 3 differ in nothing but the event id, so their traps carry the same number, flags
// and status.
const EnclosureTrap kEnclosureTraps[] = {
    {1, kPowerSupplyTrap, 12, 3, kPowerSupplyStatusColumn},
    {2, kPowerSupplyTrap, 8, 2, kPowerSupplyStatusColumn},
    {3, kPowerSupplyTrap, 12, 3, kPowerSupplyStatusColumn},
    {4, kFanTrap, 8, 2, kFanStatusColumn},
    {5, kFanTrap, 12, 5, kFanStatusColumn},
    {6, kFanTrap, 16, 3, kFanStatusColumn},
};

// Identifier of one column for this enclosure, indexed by controller and then by box number + 1:
// controller 2 with box 0 uses the indices 2 and 1.
std::string boxOID(int column, const EnclosureAlert& box) {
  return AlertSender::variableOID(StorageAlertMessage::enclosureColumnPrefix(column),
                                  box.controllerIndex, box.boxNumber + 1);
}

// Both traps use the same eight variables in this order. The status alone takes its column from
// the event's row, 11 for a power supply and 7 for a fan. The bus index value is box number + 1,
// so it agrees with the second index in the identifiers.
std::vector<TrapVariable> trapVariables(const EnclosureTrap& trap, const EnclosureAlert& box) {
  return {
      TrapVariable::text("vntSsBoxCntlrHwLocation", box.controllerLocation, boxOID(18, box)),
      TrapVariable::number("vntSsBoxCntlrIndex", box.controllerIndex, boxOID(1, box)),
      TrapVariable::number("vntSsBoxBusIndex", box.boxNumber + 1, boxOID(2, box)),
      TrapVariable::text("vntSsBoxVendor", box.vendor, boxOID(6, box)),
      TrapVariable::text("vntSsBoxModel", box.model, boxOID(4, box)),
      TrapVariable::text("vntSsBoxSerialNumber", box.serialNumber, boxOID(17, box)),
      TrapVariable::number("vntSsBoxFanorPowerSupplyStatus", trap.status,
                           boxOID(trap.statusColumn, box)),
      TrapVariable::text("vntSsBoxLocationString", box.location, boxOID(23, box)),
  };
}

}  // namespace

ZEL_VeloraArrayStorageEnclosureIndication::ZEL_VeloraArrayStorageEnclosureIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_VeloraArrayStorageEnclosureIndication::sendIndication(
    unsigned int eventId, const std::string& location, const std::string& controllerLocation,
    const std::string& serialNumber, const std::string& model, const std::string& vendor,
    int controllerIndex, int boxNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  // The event arrives unsigned and is cast explicitly, because brace initialization rejects an
  // implicit narrowing to int. The strings are matched by position: model comes before vendor
  // here.
  sendIndication(
      EnclosureAlert{static_cast<int>(eventId), location, controllerLocation, serialNumber, model,
                     vendor, controllerIndex, boxNumber, alertingElement},
      context);
}

void ZEL_VeloraArrayStorageEnclosureIndication::sendIndication(
    const EnclosureAlert& alert, const CmpiCpp::CmpiContext& context) {
  _sender.send(StorageAlertMessage::enclosure(alert),
               AlertSender::trapOf(kEnclosureTraps, alert, trapVariables), context);
}

}  // namespace ZEL
