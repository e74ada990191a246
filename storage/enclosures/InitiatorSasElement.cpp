/*
 * Builds the object path keys for a controller's initiator-side SAS elements, with the class name
 * and the name of the identifier key supplied by the derived class.
 */
#include "enclosures/InitiatorSasElement.h"

#include "core/base/ElementKeys.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {

InitiatorSasElement::InitiatorSasElement(Logger& logger, const std::string& nameSpace,
                                         int controllerNumber, VeloraArrayController* controller,
                                         const std::string& portName, const char* className,
                                         const char* idKey)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _idKey(idKey),
      _portName(portName) {}

KeyList InitiatorSasElement::keys(const VeloraArrayControllerData& data) const {
  KeyList keys(className());
  keys.addCreationClassName()
      .add("SystemCreationClassName", kArraySystemClass)
      .add("SystemName", makeControllerId(data, controllerNumber()))
      .add(_idKey, portIdentifier(data));
  return keys;
}

std::string InitiatorSasElement::portIdentifier(const VeloraArrayControllerData& data) const {
  std::string serialNumber;
  // A nonzero result means the read failed. For class C, controller 2 and port P1 the identifier
  // is then "C:2:P1"; with serial number S it is "S:P1", the same text for every class built on
  // this one.
  if (data.getControllerSerialNumber(serialNumber) != 0) {
    serialNumber = std::string(className()) + ":" + std::to_string(controllerNumber());
  }
  return serialNumber + ":" + _portName;
}

}  // namespace ZEL
