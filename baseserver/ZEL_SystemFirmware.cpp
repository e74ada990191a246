/*
 * Describes one system firmware image as a CIM software identity. Its path comes from the class
 * name and the index given at construction, so a different index means a different object to
 * clients. getInstance() writes the key and the constant properties first, then
 * addRecordProperties() adds what the copied record can supply.
 */
#include "ZEL_SystemFirmware.h"

#include "VersionNumbers.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiDateTime.h"

#include <sstream>
#include <string>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_SystemFirmware";
const char* const kIdPrefix = "NVT:";
const char* const kIdSeparator = ":";
const char* const kManufacturer = "KX";

const unsigned short kHealthOK = 5;
const unsigned short kBiosFCode = 11;
const unsigned short kOperationalStatusOK = 2;

}  // namespace

ZEL_SystemFirmware::ZEL_SystemFirmware(Logger& logger, const std::string& nameSpace,
                                       SFWMRADataObject& record, int index)
    : BaseServerElement(logger, nameSpace, kClassName), _record(record), _index(index) {}

// The index is the only part that tells images apart, so it must be unique among them: index 2
// gives "NVT:ZEL_SystemFirmware:2".
KeyList ZEL_SystemFirmware::keys() {
  std::ostringstream id;
  id << kIdPrefix << kClassName << kIdSeparator << _index;
  return KeyList(kClassName).add("InstanceID", id.str());
}

CmpiCpp::CmpiObjectPath ZEL_SystemFirmware::getPath() {
  logger().info("getPath()");
  return BaseServerElement::getPath();
}

CmpiCpp::CmpiInstance ZEL_SystemFirmware::getInstance() {
  logger().info("getInstance()");
  const CmpiCpp::CmpiInstance instance = newInstance();
  keys().addTo(instance);
  instance.addProperty("HealthState", kHealthOK);
  instance.addProperty("Manufacturer", kManufacturer);
  instance.addProperty("IsEntity", true);
  instance.addProperty("Classifications", uint16Array({kBiosFCode}));
  instance.addProperty("ClassificationDescriptions", stringArray({"System Firmware"}));
  instance.addProperty("OperationalStatus", uint16Array({kOperationalStatusOK}));
  instance.addProperty("StatusDescriptions", stringArray({"System Firmware Status: OK"}));
  addRecordProperties(instance);
  return instance;
}

// Each read stands alone: one that fails drops its own properties and leaves the others in place.
void ZEL_SystemFirmware::addRecordProperties(const CmpiCpp::CmpiInstance& instance) const {
  addIfRead(instance, "Caption", _record, &SFWMRADataObject::getSFWCaption);
  std::string name;
  // The record holds one name, which fills three properties; they appear together or not at all.
  if (_record.getSFWElementName(name) == 0) {
    instance.addProperty("Name", name);
    instance.addProperty("ElementName", name);
    instance.addProperty("Description", name);
  }
  std::string version;
  // The numeric version parts are derived from this same text, so they are added only once it has
  // been read.
  if (_record.getSFWVersion(version) == 0) {
    instance.addProperty("VersionString", version);
    addVersionNumbers(instance, version, WithRevision::No);
  }
  std::string identity;
  // The two arrays are read in parallel, each type naming the scheme of the value at the same
  // index, so they must be added together and keep equal lengths.
  if (_record.getSFWIdentityInfo(identity) == 0) {
    instance.addProperty("IdentityInfoValue", stringArray({identity}));
    instance.addProperty("IdentityInfoType", stringArray({"CIM:SoftwareFamily"}));
  }
  long released = 0;
  if (_record.getSFWReleaseDate(released) == 0) {
    instance.addProperty("ReleaseDate", CmpiCpp::makeCmpiDateTime(
                                            CmpiCpp::CmpiBroker(ZELUtil::getBroker()), released));
  }
}

}  // namespace ZEL
