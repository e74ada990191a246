#include "core/base/ControllerElement.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {

ControllerElement::ControllerElement(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller,
                                     const char* className)
    : _className(className), _namespace(nameSpace) {
  _logger = logger;
  _logger.appendLogSource(":");
  _logger.appendLogSource(_className);
  _logger.info("cxtor()");
  _controllerNumber = controllerNumber;
  _controller = controller;
}

ControllerElement::~ControllerElement() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiName ControllerElement::getClassName() {
  return CmpiCpp::CmpiName(_className);
}

VeloraArrayControllerData ControllerElement::lastData() const {
  VeloraArrayControllerData data;
  _controller->getLastVLData(data);
  return data;
}

CmpiCpp::CmpiObjectPath ControllerElement::newPath() const {
  CmpiCpp::CmpiObjectPath path = CmpiCpp::makeCmpiObjectPath(
      CmpiCpp::CmpiBroker(ZELUtil::getBroker()), _namespace, _className);
  path.setHost(ZELUtil::getHostName());
  return path;
}

CmpiCpp::CmpiInstance ControllerElement::newInstance(const CmpiCpp::CmpiObjectPath& path) const {
  return CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), path);
}

}  // namespace ZEL
