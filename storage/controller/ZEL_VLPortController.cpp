#include "controller/ZEL_VLPortController.h"

#include "core/base/CimArrays.h"
#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLPortController";
const char* const kSystemClassName = "ZEL_VLArraySystem";

const StatusTriple kOperatingProperly = {2, 5, "Port controller is operating properly"};
const StatusTriple kDegraded = {3, 10, "Port controller Degraded"};
const StatusTriple kFailed = {6, 20, "Port controller Failed"};
const StatusTriple kUnknown = {0, 0, "Port controller Unknown"};

StatusTriple statusRow(const VeloraArrayControllerData& data) {
  controllerOperationalStatusEnum value{};
  if (data.getControllerOperationalStatus(value) != 0) return kUnknown;
  switch (static_cast<int>(value)) {
    case 1:
      return kOperatingProperly;
    case 2:
      return kDegraded;
    case 3:
      return kFailed;
    default:
      return kUnknown;
  }
}

const char* controllerTypeText(int type) {
  switch (type) {
    case 1:
      return "SCSI";
    case 2:
    case 3:
      return "SAS/SATA";
    default:
      return "Unknown";
  }
}

}  // namespace

ZEL_VLPortController::ZEL_VLPortController(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber, VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

std::string ZEL_VLPortController::deviceId(const VeloraArrayControllerData& data) const {
  std::string serialNumber;
  if (data.getControllerSerialNumber(serialNumber) == 0) return serialNumber;
  return std::string(kClassName) + "-" + std::to_string(controllerNumber());
}

CmpiCpp::CmpiObjectPath ZEL_VLPortController::getPath() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("CreationClassName", kClassName);
  path.addKey("SystemCreationClassName", kSystemClassName);
  path.addKey("SystemName", makeControllerId(data, controllerNumber()));
  path.addKey("DeviceID", deviceId(data));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLPortController::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("CreationClassName", kClassName);
  instance.addProperty("SystemCreationClassName", kSystemClassName);
  instance.addProperty("SystemName", makeControllerId(data, controllerNumber()));
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  instance.addProperty("DeviceID", deviceId(data));
  const StatusTriple status = statusRow(data);
  addStatusTriple(instance, status);
  instance.addProperty("EnabledDefault", static_cast<unsigned short>(2));
  instance.addProperty("EnabledState", static_cast<unsigned short>(5));
  instance.addProperty("RequestedState", static_cast<unsigned short>(12));
  instance.addProperty("ControllerType", static_cast<unsigned short>(1));
  controllerTypeEnum type{};
  if (data.getControllerType(type) == 0) {
    instance.addProperty("OtherControllerType", controllerTypeText(static_cast<int>(type)));
  }
  return instance;
}

}  // namespace ZEL
