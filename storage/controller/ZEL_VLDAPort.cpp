#include "controller/ZEL_VLDAPort.h"

#include "core/base/CimArrays.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLDAPort";
const char* const kArraySystemClass = "ZEL_VLArraySystem";

using uint16 = unsigned short;

const StatusTriple kOperatingProperly = {2, 5, "Array port is operating properly"};
const StatusTriple kFailed = {6, 20, "Array port Failed"};
const StatusTriple kUnknown = {0, 0, "Array port Unknown"};

StatusTriple portStatus(const VeloraArrayControllerData& data) {
  controllerStatusEnum value{};
  if (data.getControllerStatus(value) != 0) return kUnknown;
  switch (value) {
    case kControllerStatusOk:
      return kOperatingProperly;
    case kControllerStatusFailed:
      return kFailed;
    default:
      return kUnknown;
  }
}

// 82 for a port in a PCI slot, 81 for one on the system board (slot 0), 1
// when the slot is negative or cannot be read.
uint16 portType(const VeloraArrayControllerData& data) {
  int slot = 0;
  if (data.getPCISlotNumber(slot) != 0 || slot < 0) return 1;
  return slot == 0 ? 81 : 82;
}

}  // namespace

ArraySystemDeviceKeys arraySystemDeviceKeys(const VeloraArrayControllerData& data,
                                            int controllerNumber, const char* className,
                                            const char* idKey) {
  std::string id;
  if (data.getControllerSerialNumber(id) != 0 || !hasSerialNumber(id)) {
    id = std::string(className) + "-" + std::to_string(controllerNumber);
  }
  return {{"CreationClassName", className},
          {"SystemCreationClassName", kArraySystemClass},
          {"SystemName", makeControllerId(data, controllerNumber)},
          {idKey, id}};
}

void addArraySystemDeviceKeys(CmpiCpp::CmpiObjectPath& path, const ArraySystemDeviceKeys& keys) {
  for (const auto& key : keys) path.addKey(key.first, key.second);
}

void addArraySystemDeviceKeys(const CmpiCpp::CmpiInstance& instance,
                              const ArraySystemDeviceKeys& keys) {
  for (const auto& key : keys) instance.addProperty(key.first, key.second);
}

void addArraySystemDeviceStatus(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status) {
  addStatusTriple(instance, status);
  instance.addProperty("EnabledDefault", static_cast<uint16>(2));
  instance.addProperty("EnabledState", static_cast<uint16>(5));
  instance.addProperty("RequestedState", static_cast<uint16>(12));
}

ZEL_VLDAPort::ZEL_VLDAPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                           VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLDAPort::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  addArraySystemDeviceKeys(
      path, arraySystemDeviceKeys(lastData(), controllerNumber(), kClassName, "DeviceID"));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLDAPort::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  addArraySystemDeviceKeys(instance,
                           arraySystemDeviceKeys(data, controllerNumber(), kClassName, "DeviceID"));
  instance.addProperty("ElementName", controllerHWLocation(data));
  instance.addProperty("PortType", portType(data));
  addArraySystemDeviceStatus(instance, portStatus(data));
  instance.addProperty("UsageRestriction", static_cast<uint16>(2));
  return instance;
}

}  // namespace ZEL
