#include "controller/ZEL_VLSCSIProtocolEndpoint.h"

#include "controller/ZEL_VLDAPort.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLSCSIProtocolEndpoint";

using uint16 = unsigned short;

const StatusTriple kOperatingProperly = {2, 5, "Endpoint is operating properly"};

ArraySystemDeviceKeys keys(const VeloraArrayControllerData& data, int controllerNumber) {
  return arraySystemDeviceKeys(data, controllerNumber, kClassName, "Name");
}

}  // namespace

ZEL_VLSCSIProtocolEndpoint::ZEL_VLSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                                       int controllerNumber,
                                                       VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLSCSIProtocolEndpoint::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  addArraySystemDeviceKeys(path, keys(lastData(), controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLSCSIProtocolEndpoint::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  addArraySystemDeviceKeys(instance, keys(data, controllerNumber()));
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  instance.addProperty("ProtocolIFType", static_cast<uint16>(1));
  instance.addProperty("OtherTypeDescription", "SCSI");
  instance.addProperty("ConnectionType", static_cast<uint16>(1));
  instance.addProperty("OtherConnectionType", "PCI");
  instance.addProperty("Role", static_cast<uint16>(3));
  addArraySystemDeviceStatus(instance, kOperatingProperly);
  return instance;
}

}  // namespace ZEL
