/*
 * Implements a provider whose constructor can be made to fail on demand, plus exported C functions
 * that let a test look at the library from outside. The constructor registers the broker with
 * ZELUtil, then may throw, and only after that raises the construction count. The C functions read
 * that count, or look up a provider by name in the registry and report its reference count or
 * search its chain of decorators.
 */
#include "FrameTestProvider.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "Frame.h"
#include "ZEL/PerfmonDecorator.h"
#include "ZEL/ProviderDecorator.h"
#include "ZEL/ZELUtil.h"

#include <cmpios.h>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ZEL {

const std::string PROVIDER_NAME = "ZELFrameTest";
const std::string PROVIDER_NAMESPACE = "root/test";

namespace {

std::atomic<unsigned> constructions{0};

// getenv returns null for an unset variable and a std::string must not be built from null, hence
// the test. A value other than the three listed throws nothing.
void throwIfAsked() {
  const char* what = std::getenv("ZEL_FRAME_TEST_THROW");
  const std::string kind = what != nullptr ? what : "";
  if (kind == "status") throw CmpiCpp::CmpiStatus(CMPI_RC_ERROR_SYSTEM, "no hardware");
  if (kind == "std") throw std::runtime_error("out of luck");
  if (kind == "unknown") throw 42;
}

}  // namespace

FrameTestProvider::FrameTestProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : _broker(broker.get()), _logger(logger) {
  ZELUtil::setBroker(broker);
  throwIfAsked();
  // Placed after throwIfAsked(), so an attempt that throws is not counted; its destructor does not
  // run either, so no "dxtor()" is logged for it.
  constructions.fetch_add(1);
  _logger.info("cxtor()");
}

FrameTestProvider::~FrameTestProvider() {
  _logger.info("dxtor()");
}

void FrameTestProvider::getInstance(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                                    const char**, CmpiCpp::CmpiInstanceResult&) {
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
}

void FrameTestProvider::invokeMethod(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiObjectPath&,
                                     const CmpiCpp::CmpiName&, const CmpiCpp::CmpiArgs&,
                                     CmpiCpp::CmpiMethodResult& result) {
  result.returnData(0);
}

}  // namespace ZEL

// Test hooks: what the registry holds, seen from outside the library.
CMPI_EXTERN_C CMPI_EXPORT unsigned zelFrameTestConstructions() {
  return ZEL::constructions.load();
}

CMPI_EXTERN_C CMPI_EXPORT int zelFrameTestRefcount(const char* providerName) {
  CmpiCpp::CmpiProvider* provider = ZEL::registeredProvider(providerName);
  // -1 cannot be mistaken for a count: it means no provider is registered under that name.
  return provider != nullptr ? static_cast<int>(provider->getRefcount()) : -1;
}

// Whether the outermost object holds a performance monitor (1), none (0), or
// nothing is registered (-1).
CMPI_EXTERN_C CMPI_EXPORT int zelFrameTestHasPerfmon(const char* providerName);

int zelFrameTestHasPerfmon(const char* providerName) {
  CmpiCpp::CmpiProvider* provider = ZEL::registeredProvider(providerName);
  if (provider == nullptr) return -1;
  // Walks from the outermost object inwards. The loop ends at the first object that is not a
  // decorator, and also on a null inner provider, because dynamic_cast of null gives null.
  while (auto* decorator = dynamic_cast<ZEL::ProviderDecorator*>(provider)) {
    if (dynamic_cast<ZEL::PerfmonDecorator*>(decorator) != nullptr) return 1;
    provider = decorator->getInnerProvider();
  }
  return 0;
}
