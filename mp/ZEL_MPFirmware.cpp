/*
 * Builds the software identity of a processor's firmware from the record held by the base class.
 * Names and fixed texts are added from constants and the record as it stands; the version and date
 * follow only after the data source has refreshed that record. A failed refresh or read leaves out
 * the properties it affects, and the others are still added.
 */
#include "ZEL_MPFirmware.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiDateTime.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {
namespace {

const char* const kFirmwareText = "Management Processor Firmware";
const char* const kManufacturer = "Kalvex";
const unsigned short kHealthOk = 5;
const unsigned short kStatusOk = 2;
// Classifications: firmware.
const unsigned short kClassificationFirmware = 10;

}  // namespace

const char* const ZEL_MPFirmware::kClassName = "ZEL_MPFirmware";

ZEL_MPFirmware::ZEL_MPFirmware(Logger& logger, const std::string& nameSpace,
                               const MPMRADataObject& record, const std::string& numberText,
                               MPMRA* dataSource)
    : MPRecordElement(logger, nameSpace, kClassName, record, numberText, dataSource) {}

KeyList ZEL_MPFirmware::keys() const {
  KeyList list(kClassName);
  list.add("InstanceID", identifier());
  return list;
}

void ZEL_MPFirmware::addProperties(const CmpiCpp::CmpiInstance& instance, const KeyList& keys) {
  const std::string name = productName();
  std::string family;
  _record.getMPFirmwareFamily(family);
  const std::string fixed = kFirmwareText;
  instance.addProperty("Caption", fixed);
  instance.addProperty("Description", "KX " + fixed);
  instance.addProperty("ElementName", family);
  instance.addProperty("Name", name);
  instance.addProperty("HealthState", kHealthOk);
  keys.addTo(instance);
  instance.addProperty("Manufacturer", kManufacturer);
  // These two arrays are matched by index: the type at 0 says how to read the value at 0.
  instance.addProperty("IdentityInfoValue", stringArray({"NVT:" + family}));
  instance.addProperty("IdentityInfoType", stringArray({"CIM:SoftwareFamily"}));
  instance.addProperty("OperationalStatus", uint16Array({kStatusOk}));
  instance.addProperty("StatusDescriptions", stringArray({fixed + " Status: OK"}));
  // Zero means success. The refresh must come first, because addVersion reads from the same
  // _record.
  if (_dataSource->getUpdatedMPFW(&_record) == 0) addVersion(instance);
  instance.addProperty("Classifications", uint16Array({kClassificationFirmware}));
  instance.addProperty("ClassificationDescriptions", stringArray({"KX " + fixed}));
}

void ZEL_MPFirmware::addVersion(const CmpiCpp::CmpiInstance& instance) const {
  std::string version;
  if (_record.getMPFWVer(version) == 0) {
    instance.addProperty("VersionString", version);
    // A version text that fails validation is still shown as VersionString; only the two numbers
    // are left out. Each number is added on its own success.
    if (ZELUtil::validateVersion(version)) {
      unsigned short major = 0;
      unsigned short minor = 0;
      if (ZELUtil::stringVersionToMajor(version, major))
        instance.addProperty("MajorVersion", major);
      if (ZELUtil::stringVersionToMinor(version, minor))
        instance.addProperty("MinorVersion", minor);
    }
  }
  // Read apart from the version, so either can be present without the other.
  long date = 0;
  if (_record.getMPDate(date) == 0) {
    instance.addProperty(
        "ReleaseDate", CmpiCpp::makeCmpiDateTime(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), date));
  }
}

}  // namespace ZEL
