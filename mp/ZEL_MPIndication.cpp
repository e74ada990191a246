/*
 * Turns an event number and its texts into an AlertMessage plus trap data, and hands both to the
 * AlertSender it owns. The heartbeat takes a shorter path, without alerting element or extra text.
 * Trap data is looked up by event in a table, whose rows cover events 5 to 7.
 */
#include "ZEL_MPIndication.h"

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_MPIndication", "Creating ZEL_MPIndication Indication DB", 4};

const int kHeartbeatEvent = 100;
const int kPolicyChangedEvent = 1;

// The events with an SNMP trap; a row without a variable OID carries no "varbind3".
struct TrapRow {
  int eventId;
  int trapId;
  int trapFlags;
  const char* variableOID;
};
const TrapRow kTrapRows[] = {
    {5, 9003, 8, "1.3.6.1.4.1.32473.9.2.2.14"},
    {6, 9005, 8, "1.3.6.1.4.1.32473.9.2.2.9"},
    {7, 9006, 8, nullptr},
};

struct MPAlert {
  int eventId;
  int variableValue;
};

}  // namespace

ZEL_MPIndication::ZEL_MPIndication(const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_MPIndication::sendIndication(int event, const std::string& alertingElement,
                                      const std::string& extraText, const CmpiCpp::CmpiContext& ctx,
                                      int variableValue) const {
  _sender.logger().info("sendIndication Event: %d", event);
  AlertMessage message;
  message.eventId = event;
  if (event == kHeartbeatEvent) {
    message.summaryEndsInId = true;
  } else {
    message.alertingElement = alertingElement;
    message.namesEmptyAlertingElement = true;
    // The text "abc" becomes "(abc)"; an empty text adds no bare parentheses.
    if (!extraText.empty()) message.descriptionSuffix = "(" + extraText + ")";
  }
  message.setsOtherEventCategory = event == kPolicyChangedEvent;
  // The row for event 7 has no OID, so its variable is passed as absent. Event 5 with value 3
  // becomes varbind3 = 3 under the OID of its row.
  const AlertTrap trap = AlertSender::trapOf(
      kTrapRows, MPAlert{event, variableValue}, [](const TrapRow& row, const MPAlert& alert) {
        if (row.variableOID == nullptr) return std::vector<TrapVariable>{TrapVariable::absent()};
        return std::vector<TrapVariable>{
            TrapVariable::number("varbind3", alert.variableValue, row.variableOID)};
      });
  _sender.send(message, trap, ctx);
}

}  // namespace ZEL
