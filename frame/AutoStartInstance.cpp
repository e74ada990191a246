/*
 * Turns one fixed set of parameters into a CIM object path and instance. Each getPath or
 * getInstance call builds new CMPI objects through the broker held by ZELUtil, and getInstance
 * takes its path from getPath, so key and property ProviderName come from the same parameter.
 */
#include "AutoStartInstance.h"

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

// The struct is copied but its two const char pointers are not duplicated, so the strings must
// outlive this object; literals do.
AutoStartInstance::AutoStartInstance(Logger& logger, const std::string& nameSpace,
                                     const Parameters& parameters)
    : _parameters(parameters), _namespace(nameSpace), _logger(logger) {
  _logger.appendLogSource(":");
  _logger.appendLogSource(_parameters.className);
  _logger.info("cxtor()");
  // Read once, so the property keeps the name found at construction, while getPath asks again on
  // each call.
  _startedHostname = ZELUtil::getHostName();
}

AutoStartInstance::~AutoStartInstance() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiName AutoStartInstance::getClassName() {
  return CmpiCpp::CmpiName(_parameters.className);
}

CmpiCpp::CmpiObjectPath AutoStartInstance::getPath() {
  CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(
      CmpiCpp::CmpiBroker(ZELUtil::getBroker()), _namespace, _parameters.className);
  path.setHost(ZELUtil::getHostName());
  path.addKey("ProviderName", _parameters.providerName);
  return path;
}

CmpiCpp::CmpiInstance AutoStartInstance::getInstance() {
  CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  instance.addProperty("ProviderName", _parameters.providerName);
  instance.addProperty("WorkerMethodNameSpace", _namespace);
  instance.addProperty("WorkerPollInterval", _parameters.pollInterval);
  instance.addProperty("WorkerPollIntervalStagger", _parameters.pollStagger);
  instance.addProperty("ProviderStartedHostname", _startedHostname);
  return instance;
}

}  // namespace ZEL
