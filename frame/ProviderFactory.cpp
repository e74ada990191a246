// The provider factory and the creation callbacks of the decorator chain:
// logging decorator, auto-start decorator holding the library's auto-start
// instance, performance monitor (only when enabled), the library's provider.
#include "Frame.h"
#include "FrameLibrary.h"

#include "CmpiCpp/CmpiName.h"
#include "Logger.h"
#include "ZEL/AutostartDecorator.h"
#include "ZEL/LoggedProvider.h"
#include "ZEL/PerfmonDecorator.h"
#include "ZEL/ZELUtil.h"

#include <memory>

namespace ZEL {
namespace {

// Built on the first call that passes the name check; handed down the chain.
Logger& factoryLogger(const char* providerName) {
  static Logger logger(providerName);
  return logger;
}

}  // namespace

CmpiCpp::CmpiProvider* createProvider(const CMPIBroker* broker, const CMPIContext* /*context*/,
                                      const char* providerName) {
  if (!(CmpiCpp::CmpiName(providerName) == CmpiCpp::CmpiName(PROVIDER_NAME))) return nullptr;
  Logger& logger = factoryLogger(providerName);
  const CmpiCpp::CmpiBroker callBroker(broker);
  return new LoggedProvider(callBroker, logger, createAutostartDecorator);
}

CmpiCpp::CmpiProvider* createAutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger) {
  std::unique_ptr<LibraryAutoStart> autoStart(new LibraryAutoStart(logger, PROVIDER_NAMESPACE));
  const CreationCallback inner =
      ZELUtil::PerfmonEnabled() ? createPerfmonDecorator : createProviderInstance;
  // The decorator owns the instance from here on, also when it throws.
  return new AutostartDecorator(broker, logger, autoStart.release(), inner);
}

CmpiCpp::CmpiProvider* createPerfmonDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger) {
  return new PerfmonDecorator(broker, logger, createProviderInstance);
}

CmpiCpp::CmpiProvider* createProviderInstance(const CmpiCpp::CmpiBroker& broker, Logger& logger) {
  return new LibraryProvider(broker, logger);
}

}  // namespace ZEL
