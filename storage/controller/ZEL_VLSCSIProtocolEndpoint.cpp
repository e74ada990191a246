/*
 * Builds the CIM instance of a controller's SCSI protocol endpoint. Only the keys and the location
 * name depend on the last polled data, which getInstance fetches once per call; the protocol,
 * connection, role and status are fixed.
 */
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"

#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLSCSIProtocolEndpoint";

const char* const kStatusOk = "Endpoint is operating properly";

// ProtocolIFType and ConnectionType: other (named by the texts below); Role:
// target.
const unsigned short kProtocolIFTypeOther = 1;
// This code says nothing by itself, so getInstance must also add OtherConnectionType.
const unsigned short kConnectionTypeOther = 1;
const unsigned short kRoleTarget = 3;

}  // namespace

// The last argument names the property that carries the device key, here "Name" where the protocol
// controller uses "DeviceID".
ZEL_VLSCSIProtocolEndpoint::ZEL_VLSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                                       int controllerNumber,
                                                       VeloraArrayController* controller)
    : ArraySystemDevice(logger, nameSpace, controllerNumber, controller, kClassName, "Name") {}

CmpiCpp::CmpiInstance ZEL_VLSCSIProtocolEndpoint::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  instance.addProperty("ProtocolIFType", kProtocolIFTypeOther);
  instance.addProperty("OtherTypeDescription", "SCSI");
  instance.addProperty("ConnectionType", kConnectionTypeOther);
  instance.addProperty("OtherConnectionType", "PCI");
  instance.addProperty("Role", kRoleTarget);
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  return instance;
}

}  // namespace ZEL
