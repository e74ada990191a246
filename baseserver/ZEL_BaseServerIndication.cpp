/*
 * Turns an event number into an alert message and passes it to the alert sender together with the
 * result of a trap lookup. The number alone decides whether the summary ends in the id, whether
 * self-test codes and texts are listed, and which trap row applies. An event that none of these
 * choices names still goes to the sender, without variables.
 */
#include "ZEL_BaseServerIndication.h"

#include "ZEL/AlertMessage.h"

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_BaseServerIndication", "Creating BaseServer Indication DB", 3};

const int kPostErrorsEvent = 202;
// "VariableTypes" of a self-test error code and of its text.
const unsigned short kCodeType = 3;
const unsigned short kTextType = AlertVariable::kString;

// The events whose summary ends in the alert's id: start, stop, heartbeat and the tests.
const int kEventsWithIdInSummary[] = {1, 2, 100, 101, 102, 103};

struct BaseServerTrap {
  int eventId;
  int trapId;
  int trapFlags;
};
const BaseServerTrap kTraps[] = {
    {200, 6025, 8},  // shutdown cause 1
    {201, 6026, 8},  // shutdown cause 2
    {202, 6027, 8},  // power-on self-test errors
};

bool summaryEndsInId(int eventId) {
  for (int each : kEventsWithIdInSummary) {
    if (each == eventId) return true;
  }
  return false;
}

// The codes drive the list and each yields two entries, code before text: codes {7, 9} with texts
// {"a"} give four variables, the last with an empty text. Surplus texts are ignored.
std::vector<AlertVariable> postErrorVariables(const std::vector<unsigned char>& codes,
                                              const std::vector<std::string>& messages) {
  std::vector<AlertVariable> variables;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // std::to_string takes the unsigned char as a number, so a code of 0x1F is listed as the text
    // 31.
    variables.push_back(AlertVariable{"POST Error Code", kCodeType, std::to_string(codes[i])});
    variables.push_back(AlertVariable{"POST Error String", kTextType,
                                      i < messages.size() ? messages[i] : std::string()});
  }
  return variables;
}

struct Event {
  int eventId;
};

}  // namespace

ZEL_BaseServerIndication::ZEL_BaseServerIndication(const Logger& logger,
                                                   const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

void ZEL_BaseServerIndication::sendIndication(int eventId, const std::string& alertingElement,
                                              const std::vector<unsigned char>& postErrorCodes,
                                              const std::vector<std::string>& postErrorMessages,
                                              const CmpiCpp::CmpiContext& context) {
  AlertMessage message;
  message.eventId = eventId;
  message.lines = {
      {AlertStep::RecordFound, "Send base server indication: " + std::to_string(eventId)},
      {AlertStep::PropertiesAdded, "Sending indication " + std::to_string(eventId)}};
  message.alertingElement = alertingElement;
  message.summaryEndsInId = summaryEndsInId(eventId);
  if (eventId == kPostErrorsEvent) {
    message.variables = postErrorVariables(postErrorCodes, postErrorMessages);
  }
  // The traps carry no variables of their own, so this callback returns an empty list whatever the
  // row.
  const auto noVariables = [](const BaseServerTrap&, const Event&) {
    return std::vector<TrapVariable>();
  };
  _sender.send(message, AlertSender::trapOf(kTraps, Event{eventId}, noVariables), context);
}

}  // namespace ZEL
