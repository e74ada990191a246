/*
 * Describes the provider bundle itself as a CIM software identity. Nearly everything comes from
 * the constants below, and the record copy is used only to work out the target operating-system
 * type. keys() supplies the InstanceID for the instance as well as for the key list, so both carry
 * the same text.
 */
#include "ZEL_ZELSoftwareIdentity.h"

#include "OSTypes.h"
#include "VersionNumbers.h"
#include "ZEL/CimArrays.h"

#include <sstream>
#include <string>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_ZELSoftwareIdentity";
const char* const kIdPrefix = "NVT:";
// A fixed suffix, not a counter: the ID is the same at every call, so a host can hold just one
// instance of this class.
const char* const kIdSuffix = "-1";
const char* const kBundleName = "kx-zel-limited";
const char* const kCaption = "KX Tessal Management Limited WBEM Providers";
const char* const kDescription =
    "KX Tessal Management Limited WBEM Providers provides only a subset of the full provider "
    "capability from KX Tessal Management WBEM Providers for use on systems that are not managed "
    "using the full KX Tessal Management WBEM Providers.";
// The single source for both VersionString and the numeric version properties; a change here moves
// them together.
const char* const kVersion = "03.02.00";
const char* const kManufacturer = "Kalvex Company";
const char* const kStatusDescription = "ZEL is installed properly";

// Equal to kHealthOK by value only: this one is a software classification, the other a health
// state, so they are kept apart.
const unsigned short kInstrumentation = 5;
const unsigned short kHealthOK = 5;
const unsigned short kOperationalStatusOK = 2;

std::string instanceId() {
  std::ostringstream id;
  id << kIdPrefix << kClassName << kIdSuffix;
  return id.str();
}

}  // namespace

ZEL_ZELSoftwareIdentity::ZEL_ZELSoftwareIdentity(Logger& logger, const std::string& nameSpace,
                                                 ComputerSystemMRADataObject& record)
    : BaseServerElement(logger, nameSpace, kClassName), _record(record) {}

KeyList ZEL_ZELSoftwareIdentity::keys() {
  return KeyList(kClassName).add("InstanceID", instanceId());
}

CmpiCpp::CmpiInstance ZEL_ZELSoftwareIdentity::getInstance() {
  const CmpiCpp::CmpiInstance instance = newInstance();
  keys().addTo(instance);
  instance.addProperty("Name", kBundleName);
  instance.addProperty("ElementName", kBundleName);
  instance.addProperty("Caption", kCaption);
  instance.addProperty("Description", kDescription);
  instance.addProperty("VersionString", kVersion);
  // The revision is asked for here, unlike for system firmware, whose version numbers are added
  // with WithRevision::No.
  addVersionNumbers(instance, kVersion, WithRevision::Yes);
  instance.addProperty("IsEntity", true);
  instance.addProperty("Manufacturer", kManufacturer);
  instance.addProperty("Classifications", uint16Array({kInstrumentation}));
  instance.addProperty("Status", "OK");
  instance.addProperty("HealthState", kHealthOK);
  instance.addProperty("OperationalStatus", uint16Array({kOperationalStatusOK}));
  instance.addProperty("StatusDescriptions", stringArray({kStatusDescription}));
  // Uses the same mapping as OSType in ZEL_OperatingSystem, wrapped in an array because this
  // property can list several systems.
  instance.addProperty("TargetOSTypes", uint16Array({cimOSTypeOf(_record)}));
  // Values and types pair by index: the prefixed bundle name is the software family, and "System
  // Management" is the software category. The explicit std::string is needed because two C strings
  // cannot be joined with +.
  instance.addProperty("IdentityInfoValue",
                       stringArray({std::string("NVT:") + kBundleName, "System Management"}));
  instance.addProperty("IdentityInfoType",
                       stringArray({"CIM:SoftwareFamily", "NVT:SoftwareCategory"}));
  return instance;
}

}  // namespace ZEL
