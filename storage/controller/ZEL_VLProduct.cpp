#include "controller/ZEL_VLProduct.h"

#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLProduct";
const char* const kVendor = "KX";
const char* const kUnknown = "UNKNOWN";

}  // namespace

ZEL_VLProduct::ZEL_VLProduct(Logger& logger, const std::string& nameSpace, int controllerNumber,
                             VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

ZEL_VLProduct::Identity ZEL_VLProduct::identity(const VeloraArrayControllerData& data) const {
  Identity id;
  id.identifyingNumber = std::string(kClassName) + "-" + std::to_string(controllerNumber());
  if (data.getModel(id.name) != 0) id.name = kUnknown;
  id.vendor = kVendor;
  if (data.getFWVersion(id.version) != 0) id.version = kUnknown;
  return id;
}

CmpiCpp::CmpiObjectPath ZEL_VLProduct::pathOf(const Identity& id) const {
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("IdentifyingNumber", id.identifyingNumber);
  path.addKey("Name", id.name);
  path.addKey("Vendor", id.vendor);
  path.addKey("Version", id.version);
  return path;
}

CmpiCpp::CmpiObjectPath ZEL_VLProduct::getPath() {
  return pathOf(identity(lastData()));
}

CmpiCpp::CmpiInstance ZEL_VLProduct::getInstance() {
  const VeloraArrayControllerData data = lastData();
  const Identity id = identity(data);
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  instance.addProperty("IdentifyingNumber", id.identifyingNumber);
  instance.addProperty("Name", id.name);
  instance.addProperty("Vendor", id.vendor);
  instance.addProperty("Version", id.version);
  return instance;
}

}  // namespace ZEL
