/*
 * Builds the CIM view of a controller's firmware. getInstance fetches the polled data once and
 * uses it for the keys, the manufacturer, the version and the model, while names, classification
 * and status are constants. Each polled value is added only if its getter returns 0, so one failed
 * value does not stop the others.
 */
#include "controller/ZEL_VLFirmware.h"

#include "ZEL/CimArrays.h"
#include "core/base/StatusTriple.h"
#include "core/base/VersionProperties.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLFirmware";
const char* const kPrefix = "NVT:";
const char* const kFirmwareName = "Array Controller Firmware";
const char* const kStatusOk = "Array Firmware Status: OK";
const char* const kSoftwareFamily = "CIM:SoftwareFamily";
const char* const kSoftwareCategory = "NVT:SoftwareCategory";
const char* const kStorageController = "Storage Controller";

const unsigned short kClassificationFirmware = 10;
// The fixed status: OK.
const StatusTriple kStatus = statusTriple(OpStatusOK, kStatusOk);

// VersionString, then MajorVersion and MinorVersion, each where the text gives it.
void addVersion(const CmpiCpp::CmpiInstance& instance, const VeloraArrayControllerData& data) {
  // A failed read leaves out the version text and both numbers together.
  std::string version;
  if (data.getFWVersion(version) != 0) return;
  addVersionProperties(instance, version);
}

// ElementName, TargetTypes and the identity information, all named after the model.
void addModel(const CmpiCpp::CmpiInstance& instance, const VeloraArrayControllerData& data) {
  // Everything below depends on the model, so a failed read leaves out all four properties,
  // including the constant category entry.
  std::string model;
  if (data.getModel(model) != 0) return;
  instance.addProperty("ElementName", model);
  instance.addProperty("TargetTypes", stringArray({model}));
  // Types and values match by index and must stay equally long: a model "X1" gives "NVT:X1" for
  // the software family, and "Storage Controller" for the category.
  instance.addProperty("IdentityInfoType", stringArray({kSoftwareFamily, kSoftwareCategory}));
  instance.addProperty("IdentityInfoValue",
                       stringArray({std::string(kPrefix) + model, kStorageController}));
}

}  // namespace

ZEL_VLFirmware::ZEL_VLFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                               VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName) {}

// Built without the polled data, so the key stays the same when a poll fails or the firmware
// changes. Controller 3 gives "NVT:ZEL_VLFirmware-3".
KeyList ZEL_VLFirmware::keys(const VeloraArrayControllerData& /*data*/) const {
  // The std::string around the prefix is required, since two C strings cannot be joined with +.
  return KeyList(kClassName)
      .add("InstanceID",
           std::string(kPrefix) + kClassName + "-" + std::to_string(controllerNumber()));
}

CmpiCpp::CmpiInstance ZEL_VLFirmware::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("Caption", kFirmwareName);
  instance.addProperty("Name", kFirmwareName);
  instance.addProperty("Description", kFirmwareName);
  instance.addProperty("IsEntity", true);
  std::string manufacturer;
  if (data.getManufacturer(manufacturer) == 0) instance.addProperty("Manufacturer", manufacturer);
  instance.addProperty("Classifications", uint16Array({kClassificationFirmware}));
  instance.addProperty("ClassificationDescriptions", stringArray({kFirmwareName}));
  // Status, description and health come from one constant triple, which keeps them consistent.
  instance.addProperty("OperationalStatus", uint16Array({kStatus.operationalStatus}));
  instance.addProperty("StatusDescriptions", stringArray({kStatus.description}));
  instance.addProperty("HealthState", kStatus.healthState);
  addVersion(instance, data);
  addModel(instance, data);
  return instance;
}

}  // namespace ZEL
