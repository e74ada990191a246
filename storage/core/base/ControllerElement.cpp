/*
 * Turns a controller's last polled data into an element's object path and instances. getPath tries
 * the kept path first and calls the subclass's keys() only when that no longer fits; newInstance
 * builds on getPath, and newKeyedInstance adds the keys as properties.
 */
#include "core/base/ControllerElement.h"

#include "ZEL/ZELUtil.h"

#include <cstdint>
#include <utility>

namespace ZEL {

// No path is built here, since keys() is pure virtual until the subclass is constructed; the first
// request builds it.
ControllerElement::ControllerElement(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller,
                                     const char* className)
    : _className(className),
      _namespace(nameSpace),
      _logger(logger),
      _controllerNumber(controllerNumber),
      _controller(controller) {
  _logger.appendLogSource(std::string(":") + _className);
  _logger.info("cxtor()");
}

ControllerElement::~ControllerElement() {
  _logger.info("dxtor()");
}

CmpiCpp::CmpiObjectPath ControllerElement::getPath() {
  const std::uint64_t generation = _controller->getLastVLDataGeneration();
  if (const CmpiCpp::CmpiObjectPath* kept = _path.kept(generation, _namespace)) return *kept;
  KeyList current(_className);
  // The path is stored under the generation this read returns, not the one checked above, as a
  // poll may come between: checked at 7, read at 8, it is kept under 8.
  const std::uint64_t read = _controller->readLastVLData(
      [&](const VeloraArrayControllerData& data) { current = keys(data); });
  return _path.path(std::move(current), _namespace, read);
}

CmpiCpp::CmpiName ControllerElement::getClassName() {
  return CmpiCpp::CmpiName(_className);
}

VeloraArrayControllerData ControllerElement::lastData() const {
  VeloraArrayControllerData data;
  _controller->getLastVLData(data);
  return data;
}

CmpiCpp::CmpiObjectPath ControllerElement::pathOfFixedKeys() const {
  // Default data suffices only because such keys ignore it; keys that read controller data would
  // get a path made from blank values.
  return _path.stampedPath(_namespace, KeyedPath::kFixedKeys,
                           [this] { return keys(VeloraArrayControllerData()); });
}

CmpiCpp::CmpiInstance ControllerElement::newInstance() {
  return CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
}

CmpiCpp::CmpiInstance ControllerElement::newKeyedInstance(const VeloraArrayControllerData& data) {
  CmpiCpp::CmpiInstance instance = newInstance();
  keys(data).addTo(instance);
  return instance;
}

}  // namespace ZEL
