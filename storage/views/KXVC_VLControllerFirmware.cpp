/*
 * Publishes a controller's firmware as a view instance whose key and display names all grow from
 * one string fixed at construction, while the version and manufacturer are taken from a single
 * copy of the controller's data made for each request.
 */
#include "views/KXVC_VLControllerFirmware.h"

namespace ZEL {
namespace {

const char* const kNamePrefix = "Velora Array Controller KXVL";
const char* const kInstancePrefix = "NVT:";
const char* const kFirmwareSuffix = " Firmware";

}  // namespace

KXVC_VLControllerFirmware::KXVC_VLControllerFirmware(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     VeloraArrayController* controller)
    : ViewElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _name(kNamePrefix + std::to_string(controllerNumber)) {}

KeyList KXVC_VLControllerFirmware::viewKeys() const {
  return KeyList(kClassName).add("InstanceID", kInstancePrefix + _name);
}

CmpiCpp::CmpiInstance KXVC_VLControllerFirmware::getInstance() {
  CmpiCpp::CmpiInstance instance = newViewInstance();
  instance.addProperty("ElementName", _name);
  instance.addProperty("Caption", _name + kFirmwareSuffix);
  instance.addProperty("Name", _name + kFirmwareSuffix);
  const VeloraArrayControllerData data = currentData();
  std::string version;
  // Both getters return 0 on success, and the two reads are independent, so a version that fails
  // to read still leaves the manufacturer in the instance.
  if (data.getFWVersion(version) == 0) instance.addProperty("VersionString", version);
  std::string manufacturer;
  if (data.getManufacturer(manufacturer) == 0) instance.addProperty("Manufacturer", manufacturer);
  return instance;
}

}  // namespace ZEL
