/*
 * Publishes the SCSI endpoint of one controller port, taking its keys from the last polled data
 * and its texts from the port name. It shares its base class with the SAS port and differs in the
 * key name, the protocol properties and the role.
 */
#include "enclosures/ZEL_VLISASSCSIProtocolEndpoint.h"

#include "core/base/StatusTriple.h"

namespace ZEL {
namespace {

const char* const kStatusOk = "Endpoint is operating properly";

// ProtocolIFType: other (named by OtherTypeDescription); Role: initiator.
const unsigned short kProtocolIFTypeOther = 1;
const unsigned short kRoleInitiator = 2;

}  // namespace

ZEL_VLISASSCSIProtocolEndpoint::ZEL_VLISASSCSIProtocolEndpoint(Logger& logger,
                                                               const std::string& nameSpace,
                                                               int controllerNumber,
                                                               VeloraArrayController* controller,
                                                               const std::string& portName)
    : InitiatorSasElement(logger, nameSpace, controllerNumber, controller, portName, kClassName,
                          "Name") {}

CmpiCpp::CmpiInstance ZEL_VLISASSCSIProtocolEndpoint::getInstance() {
  // The key value is built from polled data on each call, so it is not frozen at construction as
  // the port name is.
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  const std::string elementName = "Protocol Endpoint for Port:" + portName();
  instance.addProperty("ElementName", elementName);
  instance.addProperty("Caption", elementName);
  instance.addProperty("ProtocolIFType", kProtocolIFTypeOther);
  // This text gives the type its meaning, since ProtocolIFType says only "other"; the two must
  // change together.
  instance.addProperty("OtherTypeDescription", "SCSI");
  instance.addProperty("Role", kRoleInitiator);
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  return instance;
}

}  // namespace ZEL
