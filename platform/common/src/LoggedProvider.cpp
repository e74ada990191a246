// LoggedProvider: one info line per request, then the request goes on.
#include "ZEL/LoggedProvider.h"

namespace ZEL {

LoggedProvider::LoggedProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                               CreationCallback create)
    : ProviderDecorator(broker, logger, "LoggedProvider") {
  attach(create, logger);
}

void LoggedProvider::handle(const Request& request, const std::function<void()>& forward) {
  const std::string subject = request.subject();
  if (subject.empty()) {
    logger().info("%s", request.operation);
  } else {
    logger().info("%s %s", request.operation, subject.c_str());
  }
  forward();
}

}  // namespace ZEL
