/*
 * Builds the CIM instance that the firmware identities of a physical disk have in common, and the
 * key that names them. A request starts from the keyed instance, finds the disk again, then fills
 * in the fixed texts and status, and after them what the found disk supplies. The derived class
 * takes part through the class name and display text it passes up and through addVersion, which is
 * called between the status and the model properties.
 */
#include "disks/DiskFirmwareIdentity.h"

#include "ZEL/CimArrays.h"
#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kPrefix = "NVT:";
const char* const kNotFound =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial #";
const char* const kStatusOk = " Status: OK";
const char* const kSoftwareFamily = "CIM:SoftwareFamily";
const char* const kSoftwareCategory = "NVT:SoftwareCategory";
const char* const kStorageDevice = "Storage Device";

const unsigned short kClassificationFirmware = 10;

// TargetTypes (the model as read, one element also when it is empty), then the
// identity information when there is a model.
void addModel(const CmpiCpp::CmpiInstance& instance, const std::string& model) {
  // An empty model still gives an array holding one empty string, whereas the identity pair below
  // is left out altogether.
  instance.addProperty("TargetTypes", stringArray({model}));
  if (model.empty()) return;
  // The two arrays are read in parallel: entry 0 of the types describes entry 0 of the values. A
  // model "M1" gives the values "NVT:M1" and "Storage Device".
  instance.addProperty("IdentityInfoType", stringArray({kSoftwareFamily, kSoftwareCategory}));
  instance.addProperty("IdentityInfoValue", stringArray({kPrefix + model, kStorageDevice}));
}

}  // namespace

DiskFirmwareIdentity::DiskFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber,
                                           const VeloraArrayPhysicalDisk& disk,
                                           VeloraArrayController* controller, const char* className,
                                           const char* displayText)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, className, kNotFound,
                  DiskLookup::kSerialOnly),
      _displayText(displayText) {}

// Built from the kept serial number alone, so the polled data is not needed. A class "C" and the
// serial "AB 12" give "NVT:C-AB12". Without a serial number, all disks would share one key per
// class.
KeyList DiskFirmwareIdentity::keys(const VeloraArrayControllerData& /*data*/) const {
  return KeyList(className())
      .add("InstanceID",
           std::string(kPrefix) + className() + "-" + removeWhitespace(getSerialNumber()));
}

CmpiCpp::CmpiInstance DiskFirmwareIdentity::getInstance() {
  const CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  const VeloraArrayPhysicalDisk disk = findDisk();
  // The status does not depend on the disk's own status code; the found disk only supplies
  // manufacturer, version and model.
  const StatusTriple status = statusTriple(OpStatusOK, _displayText + std::string(kStatusOk));
  instance.addProperty("Caption", _displayText);
  instance.addProperty("ElementName", _displayText);
  instance.addProperty("Name", _displayText);
  instance.addProperty("Description", _displayText);
  instance.addProperty("IsEntity", true);
  const std::string manufacturer = disk.getManufacturer();
  if (!manufacturer.empty()) instance.addProperty("Manufacturer", manufacturer);
  instance.addProperty("Classifications", uint16Array({kClassificationFirmware}));
  instance.addProperty("ClassificationDescriptions", stringArray({_displayText}));
  instance.addProperty("OperationalStatus", uint16Array({status.operationalStatus}));
  instance.addProperty("StatusDescriptions", stringArray({status.description}));
  instance.addProperty("HealthState", status.healthState);
  addVersion(instance, disk);
  addModel(instance, disk.getModel());
  return instance;
}

}  // namespace ZEL
