#include "controller/ZEL_VLSCSIProtocolController.h"

#include "controller/ZEL_VLDAPort.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLSCSIProtocolController";

const StatusTriple kOperatingProperly = {2, 5, "Array protocol controller is operating properly"};

ArraySystemDeviceKeys keys(const VeloraArrayControllerData& data, int controllerNumber) {
  return arraySystemDeviceKeys(data, controllerNumber, kClassName, "DeviceID");
}

}  // namespace

ZEL_VLSCSIProtocolController::ZEL_VLSCSIProtocolController(Logger& logger,
                                                           const std::string& nameSpace,
                                                           int controllerNumber,
                                                           VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLSCSIProtocolController::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  addArraySystemDeviceKeys(path, keys(lastData(), controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLSCSIProtocolController::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  addArraySystemDeviceKeys(instance, keys(data, controllerNumber()));
  instance.addProperty("ElementName", controllerHWLocation(data));
  instance.addProperty("MaxUnitsControlled", 32u);
  addArraySystemDeviceStatus(instance, kOperatingProperly);
  return instance;
}

}  // namespace ZEL
