/*
 * Publishes one controller port as an initiator SAS port, with keys from the controller's last
 * polled data and the remaining properties from the port name and constants.
 */
#include "enclosures/ZEL_VLISASPort.h"

#include "core/base/StatusTriple.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLISASPort";

const char* const kStatusOk = "Controller port is operating properly";

// PortType: SAS; UsageRestriction: not restricted.
const unsigned short kPortTypeSas = 94;
const unsigned short kNotRestricted = 4;

}  // namespace

// The last argument names the key that carries the serial and port text; the matching endpoint
// class passes "Name" instead.
ZEL_VLISASPort::ZEL_VLISASPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                               VeloraArrayController* controller, const std::string& portName)
    : InitiatorSasElement(logger, nameSpace, controllerNumber, controller, portName, kClassName,
                          "DeviceID") {}

CmpiCpp::CmpiInstance ZEL_VLISASPort::getInstance() {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  // Port "1I" is shown as "Port:1I", in both ElementName and Caption.
  const std::string elementName = "Port:" + portName();
  instance.addProperty("PortType", kPortTypeSas);
  instance.addProperty("ElementName", elementName);
  instance.addProperty("Caption", elementName);
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  instance.addProperty("UsageRestriction", kNotRestricted);
  return instance;
}

}  // namespace ZEL
