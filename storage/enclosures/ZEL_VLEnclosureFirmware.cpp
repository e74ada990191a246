/*
 * Publishes an enclosure's firmware as a software identity. The instance key is built from the
 * kept identity, then the enclosure is looked up again for its version, manufacturer and model.
 * Fixed texts and the classification are written whatever the lookup returns, but the model
 * decides whether the last group of properties appears at all.
 */
#include "enclosures/ZEL_VLEnclosureFirmware.h"

#include "ZEL/CimArrays.h"
#include "core/base/VersionProperties.h"

#include <string>

namespace ZEL {
namespace {

const char* const kNotFound = "getInstance, findEnclosureInVector could not find enclosure";
const char* const kFirmwareName = "Storage Enclosure Processor Firmware";
const char* const kInstancePrefix = "NVT:";
const char* const kModelPrefix = "NVT:";
const char* const kSoftwareFamily = "CIM:SoftwareFamily";
const char* const kSoftwareCategory = "NVT:SoftwareCategory";
const char* const kStorageDevice = "Storage Device";

// Classifications: firmware.
const unsigned short kClassificationFirmware = 10;

}  // namespace

ZEL_VLEnclosureFirmware::ZEL_VLEnclosureFirmware(Logger& logger, const std::string& nameSpace,
                                                 int controllerNumber,
                                                 const VeloraArrayEnclosure& enclosure,
                                                 VeloraArrayController* controller)
    : EnclosureElement(logger, nameSpace, controllerNumber, enclosure, controller, kClassName,
                       kNotFound) {}

// The prefix is turned into a std::string first because two C strings cannot be joined with +.
// Controller 1 with box 2 gives "NVT:ZEL_VLEnclosureFirmware-1-2".
KeyList ZEL_VLEnclosureFirmware::enclosureKeys() const {
  return KeyList(kClassName)
      .add("InstanceID", std::string(kInstancePrefix) + kClassName + "-" + enclosureKeyText());
}

CmpiCpp::CmpiInstance ZEL_VLEnclosureFirmware::getInstance() {
  const CmpiCpp::CmpiInstance instance = newEnclosureInstance();
  const VeloraArrayEnclosure enclosure = findEnclosure();
  instance.addProperty("Caption", kFirmwareName);
  instance.addProperty("Name", kFirmwareName);
  instance.addProperty("Description", kFirmwareName);
  const std::string manufacturer = enclosure.getManufacturer();
  if (!manufacturer.empty()) instance.addProperty("Manufacturer", manufacturer);
  instance.addProperty("Classifications", uint16Array({kClassificationFirmware}));
  instance.addProperty("ClassificationDescriptions", stringArray({kFirmwareName}));
  // The version is tested again here because the fresh copy may hold an empty one even if it was
  // known when this object was created.
  const std::string version = enclosure.getFWVersion();
  if (!version.empty()) addVersionProperties(instance, version);
  instance.addProperty("IsEntity", true);
  const std::string model = enclosure.getModel();
  // Everything after this return depends on the model, so a property that must appear for every
  // enclosure belongs above it.
  if (model.empty()) return instance;
  instance.addProperty("ElementName", model);
  instance.addProperty("TargetTypes", stringArray({model}));
  instance.addProperty("IdentityInfoType", stringArray({kSoftwareFamily, kSoftwareCategory}));
  // Entries pair by position with IdentityInfoType: a model "X1" gives "NVT:X1" for the software
  // family and "Storage Device" for the category.
  instance.addProperty("IdentityInfoValue", stringArray({kModelPrefix + model, kStorageDevice}));
  return instance;
}

}  // namespace ZEL
