#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"

#include "controller/ZEL_VLPhysicalPackage.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArrayControllerPhysicalPackage";

}  // namespace

ZEL_VLArrayControllerPhysicalPackage::ZEL_VLArrayControllerPhysicalPackage(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

CmpiCpp::CmpiObjectPath ZEL_VLArrayControllerPhysicalPackage::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("CreationClassName", kClassName);
  path.addKey("Tag", makeControllerId(lastData(), controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLArrayControllerPhysicalPackage::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("CreationClassName", kClassName);
  instance.addProperty("Tag", makeControllerId(data, controllerNumber()));
  addControllerPackageProperties(instance, data, true);
  return instance;
}

}  // namespace ZEL
