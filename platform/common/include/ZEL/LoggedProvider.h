// LoggedProvider: the outermost decorator of a provider chain; logs every request.
//
// Builds the rest of the chain through its creation callback while it is constructed and
// forwards everything to it (see ProviderDecorator for forwarding and ownership). Each
// request, and cleanup, is logged at info level as one line "<operation> <path> [<name>]"
// on a copy of the given logger with ":LoggedProvider" appended to its log source.
// Exceptions of the callback leave the constructor unchanged; a callback that returns null
// makes it throw CmpiStatus(CMPI_RC_ERR_FAILED).
#pragma once

#include "ZEL/CreationCallback.h"
#include "ZEL/ProviderDecorator.h"

namespace ZEL {

class LoggedProvider : public ProviderDecorator {
 public:
  LoggedProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger, CreationCallback create);

 protected:
  void handle(const Request& request, const std::function<void()>& forward) override;
};

}  // namespace ZEL
