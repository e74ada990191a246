/*
 * Sends one temperature alert for an enclosure, with a trap of a single status variable for the
 * events in the table. Both overloads end in the same send call, where
 * StorageAlertMessage::enclosure supplies the message and AlertSender::trapOf the optional trap.
 */
#include "alerts/ZEL_VeloraArrayStorageEnclosureTempIndication.h"

#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayStorageEnclosureTempIndication",
                                StorageAlertMessage::kDatabaseLine, 4};

// The events that carry a trap ("vntVLEncTempTrapStatus" the status); every other event goes
// out without one.
const StatusTrap kTempTraps[] = {
    {7, 8011, 8, 2},   // temperature OK
    {8, 8010, 12, 3},  // above the warning level
    {9, 8009, 16, 4},  // critical
};

const int kTempStatusColumn = 9;

// The status comes from the event's row, not from the record: event 8 sends 3. For controller 1
// and box 0 the identifier is column 9 with the indices 1 and 1.
std::vector<TrapVariable> trapVariables(const StatusTrap& trap, const EnclosureAlert& alert) {
  const std::string statusOID =
      AlertSender::variableOID(StorageAlertMessage::enclosureColumnPrefix(kTempStatusColumn),
                               alert.controllerIndex, alert.boxNumber + 1);
  return {TrapVariable::number("vntVLEncTempTrapStatus", trap.status, statusOID)};
}

}  // namespace

ZEL_VeloraArrayStorageEnclosureTempIndication::ZEL_VeloraArrayStorageEnclosureTempIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_VeloraArrayStorageEnclosureTempIndication::sendIndication(
    int eventId, const std::string& location, const std::string& serialNumber,
    const std::string& model, int controllerIndex, int boxNumber,
    const std::string& alertingElement, const CmpiCpp::CmpiContext& context) {
  // The temperature alerts carry no controller location and no vendor.
  const EnclosureAlert alert{eventId,       location,        std::string(), serialNumber,   model,
                             std::string(), controllerIndex, boxNumber,     alertingElement};
  // The two empty strings above hold the places of controller location and vendor; without them
  // the later strings would move into the wrong fields of the record.
  sendIndication(alert, context);
}

void ZEL_VeloraArrayStorageEnclosureTempIndication::sendIndication(
    const EnclosureAlert& alert, const CmpiCpp::CmpiContext& context) {
  _sender.send(StorageAlertMessage::enclosure(alert),
               AlertSender::trapOf(kTempTraps, alert, trapVariables), context);
}

}  // namespace ZEL
