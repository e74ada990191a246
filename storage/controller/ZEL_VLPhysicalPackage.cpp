#include "controller/ZEL_VLPhysicalPackage.h"

#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLPhysicalPackage";

void addSerialNumber(const CmpiCpp::CmpiInstance& instance, const VeloraArrayControllerData& data) {
  std::string serialNumber;
  if (data.getControllerSerialNumber(serialNumber) != 0) return;
  if (serialNumber.find("NoSerialNum") == std::string::npos) {
    instance.addProperty("SerialNumber", serialNumber);
  }
  instance.addProperty("Name", serialNumber);
}

}  // namespace

void addControllerPackageProperties(const CmpiCpp::CmpiInstance& instance,
                                    const VeloraArrayControllerData& data, bool serialFirst) {
  if (serialFirst) addSerialNumber(instance, data);
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  if (!serialFirst) addSerialNumber(instance, data);
  std::string text;
  if (data.getManufacturer(text) == 0) instance.addProperty("Manufacturer", text);
  if (data.getModel(text) == 0) instance.addProperty("Model", text);
  instance.addProperty("PartNumber", "N/A");
  instance.addProperty("Version", "N/A");
  instance.addProperty("Description", "Host Based RAID Controller");
  instance.addProperty("RemovalConditions", static_cast<unsigned short>(2));
}

ZEL_VLPhysicalPackage::ZEL_VLPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                             int controllerNumber,
                                             VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLPhysicalPackage::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("CreationClassName", kClassName);
  path.addKey("Tag", makeControllerId(lastData(), controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLPhysicalPackage::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("CreationClassName", kClassName);
  instance.addProperty("Tag", makeControllerId(data, controllerNumber()));
  addControllerPackageProperties(instance, data, false);
  return instance;
}

}  // namespace ZEL
