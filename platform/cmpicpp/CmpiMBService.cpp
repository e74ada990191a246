// CmpiMBService: the provider's up-calls into the CIMOM.
#include "CmpiCpp/CmpiMBService.h"

#include "CmpiCpp/CmpiCall.h"

namespace CmpiCpp {

namespace {
// The call's name goes into the message, for example "enumInstances needs a path", so the status
// tells which up-call was refused.
void requirePath(const CmpiObjectPath& path, const char* call) {
  if (path.empty()) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, std::string(call) + " needs a path");
  }
}
}  // namespace

CmpiMBService::CmpiMBService(const CMPIBroker* broker, const Logger& logger)
    : _broker(broker), _logger(logger) {}

CmpiMBService::CmpiMBService(const CmpiBroker& broker, const Logger& logger)
    : _broker(broker), _logger(logger) {}

void CmpiMBService::deliverIndication(const CmpiContext& ctx, const CmpiName& ns,
                                      const CmpiInstance& indication) const {
  // The instance is checked first so that the error names this call; indication.get() would
  // otherwise be evaluated on a null handle.
  if (indication.isNull()) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "deliverIndication needs an instance");
  }
  detail::check(_broker.call(&CMPIBrokerFT::deliverIndication, "deliverIndication", ctx.get(),
                             ns.c_str(), indication.get()));
}

CmpiEnumeration CmpiMBService::enumInstances(const CmpiContext& ctx, const CmpiObjectPath& path,
                                             const char** properties) const {
  // Refuses an empty path before the CIMOM is involved.
  requirePath(path, "enumInstances");
  CMPIStatus rc = detail::okStatus();
  const CMPIEnumeration* enumeration =
      _broker.call(&CMPIBrokerFT::enumerateInstances, "enumerateInstances", ctx.get(), path.get(),
                   properties, &rc);
  detail::check(rc);
  // CmpiEnumeration treats a null pointer as empty, so without this test a failed call would look
  // like a class without instances.
  if (enumeration == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_FAILED, "enumerateInstances returned no enumeration");
  }
  return CmpiEnumeration(enumeration);
}

// Unlike `in`, which is only read, `out` is passed through writable() because the called method
// fills it. The method's return value comes back as CmpiData and may be null, which is not an
// error here.
CmpiData CmpiMBService::invokeMethod(const CmpiContext& ctx, const CmpiObjectPath& path,
                                     const CmpiName& method, const CmpiArgs& in,
                                     CmpiArgs& out) const {
  requirePath(path, "invokeMethod");
  // Both argument objects must exist even for a method without parameters; such a caller passes
  // empty ones.
  if (in.isNull() || out.isNull()) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "invokeMethod needs in and out arguments");
  }
  CMPIStatus rc = detail::okStatus();
  const CMPIData data = _broker.call(&CMPIBrokerFT::invokeMethod, "invokeMethod", ctx.get(),
                                     path.get(), method.c_str(), in.get(), out.writable(), &rc);
  detail::check(rc);
  return CmpiData(data);
}

}  // namespace CmpiCpp
