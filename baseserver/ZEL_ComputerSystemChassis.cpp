/*
 * Builds the chassis instance from constants and from a private copy of the computer-system
 * record. getInstance sets the naming, status and key properties itself, then leaves manufacturer,
 * serial numbers and TPM state to addIdentity and the physical form to addPackage. The record is
 * const and is not refreshed, so these values stay as they were at construction and requests need
 * no lock.
 */
#include "ZEL_ComputerSystemChassis.h"

#include "ZEL/CimArrays.h"

#include <string>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_ComputerSystemChassis";
const char* const kTag = "1";
const char* const kCaption = "Physical Package for this system";

const unsigned short kOperationalStatusOK = 2;
const unsigned short kHealthOK = 5;
const unsigned short kRemovalNotApplicable = 2;
const unsigned short kChassisOrFrame = 3;
const int kRackMountChassisType = 23;
const unsigned short kRackMountable = 1;
const unsigned short kNotRackMountable = 2;

using Record = ComputerSystemMRADataObject;

// A one-element string array of the text `getter` fills, when it reads and is not empty.
void addNonEmptyArray(const CmpiCpp::CmpiInstance& instance, const char* name, const Record& record,
                      int (Record::*getter)(std::string&) const) {
  std::string text;
  if ((record.*getter)(text) == 0 && !text.empty()) instance.addProperty(name, stringArray({text}));
}

}  // namespace

ZEL_ComputerSystemChassis::ZEL_ComputerSystemChassis(Logger& logger, const std::string& nameSpace,
                                                     ComputerSystemMRADataObject& record)
    : BaseServerElement(logger, nameSpace, kClassName), _record(record) {}

KeyList ZEL_ComputerSystemChassis::keys() {
  return KeyList(kClassName).add("CreationClassName", kClassName).add("Tag", kTag);
}

CmpiCpp::CmpiInstance ZEL_ComputerSystemChassis::getInstance() {
  const CmpiCpp::CmpiInstance instance = newInstance();
  const KeyList keyList = keys();
  instance.addProperty("Caption", kCaption);
  instance.addProperty("Description", kCaption);
  // The class name is put in first as a fallback: ElementName is added whether or not the product
  // name reads, and a getter that fails without writing leaves this text in place.
  std::string productName = kClassName;
  _record.getSystemProductName(productName);
  instance.addProperty("ElementName", productName);
  addIfRead(instance, "Name", _record, &Record::getSystemProductName);
  instance.addProperty("OperationalStatus", uint16Array({kOperationalStatusOK}));
  instance.addProperty("StatusDescriptions", stringArray({"System is Functional"}));
  instance.addProperty("Status", "OK");
  instance.addProperty("HealthState", kHealthOK);
  // The two keys are added by separate calls on the same key list, this one for Tag and a later
  // one for CreationClassName; both are needed for the instance to carry its full key.
  keyList.addTo(instance, {"Tag"});
  addIfRead(instance, "UserTracking", _record, &Record::getSystemAssetTag);
  keyList.addTo(instance, {"CreationClassName"});
  addIdentity(instance);
  addPackage(instance);
  return instance;
}

void ZEL_ComputerSystemChassis::addIdentity(const CmpiCpp::CmpiInstance& instance) const {
  addIfRead(instance, "Manufacturer", _record, &Record::getManufacturer);
  addIfRead(instance, "Model", _record, &Record::getSystemProductName);
  addIfRead(instance, "ProductID", _record, &Record::getSystemProductID);
  addIfRead(instance, "SerialNumber", _record, &Record::getSystemSerialNumber);
  addNonEmptyArray(instance, "VirtualSerialNumber", _record, &Record::getSystemVirtualSerialNumber);
  addNonEmptyArray(instance, "VirtualUUID", _record, &Record::getSystemVirtualUUID);
  TPMStatusEnum tpm{};
  // The enum value is passed on as its plain number; if the read fails, TPMModule is left out.
  if (_record.getTPMStatus(tpm) == 0) {
    instance.addProperty("TPMModule", static_cast<unsigned short>(tpm));
  }
  addIfRead(instance, "Version", _record, &Record::getSystemHWVersion);
}

void ZEL_ComputerSystemChassis::addPackage(const CmpiCpp::CmpiInstance& instance) const {
  instance.addProperty("PoweredOn", true);
  instance.addProperty("RemovalConditions", kRemovalNotApplicable);
  instance.addProperty("PackageType", kChassisOrFrame);
  int chassisType = 0;
  // The result is kept because two properties depend on it. ChassisPackageType is added only after
  // a successful read, while RackMountable is set either way: type 23 gives 1, type 17 gives 2,
  // and a failed read also gives 2.
  const bool typeRead = _record.getChassisType(chassisType) == 0;
  if (typeRead)
    instance.addProperty("ChassisPackageType", static_cast<unsigned short>(chassisType));
  // The same getter name is overloaded for the text form, which is read on its own, so number and
  // description can be present independently.
  std::string typeText;
  if (_record.getChassisType(typeText) == 0)
    instance.addProperty("ChassisTypeDescription", typeText);
  instance.addProperty("RackMountable", typeRead && chassisType == kRackMountChassisType
                                            ? kRackMountable
                                            : kNotRackMountable);
}

}  // namespace ZEL
