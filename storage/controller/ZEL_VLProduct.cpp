/*
 * Presents a RAID controller as a CIM product. getInstance fetches the last polled data once and
 * passes it to keys, which combines the controller number and a fixed vendor with the model and
 * firmware version. A failed read yields a placeholder, so no key is left out.
 */
#include "controller/ZEL_VLProduct.h"

#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLProduct";
const char* const kVendor = "KX";
const char* const kUnknown = "UNKNOWN";

// The model, or kUnknown when it cannot be read.
std::string model(const VeloraArrayControllerData& data) {
  // Only the return code selects the fallback: an empty model that was read successfully stays
  // empty.
  std::string text;
  return data.getModel(text) == 0 ? text : kUnknown;
}

// The firmware version, or kUnknown when it cannot be read.
std::string firmwareVersion(const VeloraArrayControllerData& data) {
  std::string text;
  return data.getFWVersion(text) == 0 ? text : kUnknown;
}

}  // namespace

ZEL_VLProduct::ZEL_VLProduct(Logger& logger, const std::string& nameSpace, int controllerNumber,
                             VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

KeyList ZEL_VLProduct::keys(const VeloraArrayControllerData& data) const {
  // Controller 2 gives "ZEL_VLProduct-2", which separates controllers of equal model and firmware.
  return KeyList(kClassName)
      .add("IdentifyingNumber", std::string(kClassName) + "-" + std::to_string(controllerNumber()))
      .add("Name", model(data))
      .add("Vendor", kVendor)
      .add("Version", firmwareVersion(data));
}

CmpiCpp::CmpiInstance ZEL_VLProduct::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance();
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  keys(data).addTo(instance);
  return instance;
}

}  // namespace ZEL
