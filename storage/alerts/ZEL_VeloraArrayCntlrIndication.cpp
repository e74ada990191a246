/*
 * Sends alert indications for the board status of a controller. The overload with the long
 * argument list packs its values into a ControllerAlert and passes it to the other one, which
 * builds the message, has the event looked up in kBoardTraps for its trap, and hands both to
 * _sender. The tables are constant, so whatever is kept between calls lives in _sender.
 */
#include "alerts/ZEL_VeloraArrayCntlrIndication.h"

#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayCntlrIndication",
                                StorageAlertMessage::kDatabaseLine, 5};

// The events that carry a trap ("vntDaCtrlrBoardStatus" the status); every other event goes
// out without one.
const int kBoardTrap = 3015;
const StatusTrap kBoardTraps[] = {
    {1, kBoardTrap, 8, 2},   // board OK
    {2, kBoardTrap, 16, 3},  // board failed
};

const char* const kSlotColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.5.";
const char* const kBoardStatusColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.10.";

// Handed to AlertSender::trapOf as the builder of the variables that go with a row of kBoardTraps.
// The order is part of the trap's layout, slot first and board status second. For event 2 the row
// supplies status 3.
std::vector<TrapVariable> trapVariables(const StatusTrap& trap, const ControllerAlert& alert) {
  const int c = alert.controllerIndex;
  return {TrapVariable::number("vntDaCtrlrSlot", alert.slotNumber,
                               AlertSender::variableOID(kSlotColumn, c)),
          TrapVariable::number("vntDaCtrlrBoardStatus", trap.status,
                               AlertSender::variableOID(kBoardStatusColumn, c))};
}

}  // namespace

ZEL_VeloraArrayCntlrIndication::ZEL_VeloraArrayCntlrIndication(const Logger& logger,
                                                               const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_VeloraArrayCntlrIndication::sendIndication(
    int eventId, int controllerIndex, int slotNumber, const std::string& firmwareVersion,
    const std::string& hwLocation, const std::string& manufacturer, const std::string& serialNumber,
    const std::string& model, const std::string& failureDescription, unsigned int cacheSize,
    const std::string& cacheSerialNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  // The fields are filled by position, so the arguments must stay in the order of ControllerAlert.
  // The literal 0 is the cache state, for which this overload has no argument.
  sendIndication(ControllerAlert{eventId, controllerIndex, slotNumber, 0, firmwareVersion,
                                 hwLocation, manufacturer, serialNumber, model, failureDescription,
                                 cacheSize, cacheSerialNumber, alertingElement},
                 context);
}

void ZEL_VeloraArrayCntlrIndication::sendIndication(const ControllerAlert& alert,
                                                    const CmpiCpp::CmpiContext& context) {
  _sender.send(StorageAlertMessage::controller(alert),
               AlertSender::trapOf(kBoardTraps, alert, trapVariables), context);
}

}  // namespace ZEL
