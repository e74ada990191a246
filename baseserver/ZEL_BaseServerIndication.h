// ZEL_BaseServerIndication: the sender of the base-server alert indications, CIM alert class
// "ZEL_BaseServerIndication", delivered into the provider's namespace ("root/nvt").
//
// Built on the caller's stack with (logger, namespace) for one worker run or one cleanup
// call; each sendIndication looks the event up in the class's indication database and
// delivers one indication, or logs "No DB record for EventID: %d" and sends nothing. Events 1
// (provider started), 2 (stopped), 100 (heartbeat) and 101 to 103 (tests) end their summary in
// the alert's id; 200 and 201 (shutdown causes) and 202 (power-on self-test errors) carry the
// traps 6025, 6026 and 6027 with trap flags 8, and 202 lists each error code with its text in
// the Variable arrays; 203 and 204 carry neither. A failed delivery is logged and dropped.
// Owns its AlertSender (and through it the database) and nothing else; used by one thread.
#pragma once

#include "ZEL/AlertSender.h"

#include "CmpiCpp/CmpiContext.h"
#include "Logger.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_BaseServerIndication {
 public:
  ZEL_BaseServerIndication(const Logger& logger, const std::string& nameSpace);
  ZEL_BaseServerIndication(const ZEL_BaseServerIndication&) = delete;
  ZEL_BaseServerIndication& operator=(const ZEL_BaseServerIndication&) = delete;

  // The alert of `eventId`. The error texts pair with the codes by index; a code without a
  // text gets the empty text.
  void sendIndication(int eventId, const std::string& alertingElement,
                      const std::vector<unsigned char>& postErrorCodes,
                      const std::vector<std::string>& postErrorMessages,
                      const CmpiCpp::CmpiContext& context);

 private:
  AlertSender _sender;
};

}  // namespace ZEL
