#include "core/base/StorageIdentifiers.h"

#include "VeloraArrayFunctions.h"
#include "ZEL/ZELPhysloc.h"
#include "ZEL/ZELUtil.h"
#include "kxbmic.h"

#include <cstring>
#include <sstream>

namespace ZEL {
namespace {

const char* const kNamespace = "root/nvt";
const char* const kArraySystemClass = "ZEL_VLArraySystem";

int locationType(const physloc_t& location) {
  return location.bytes[0] & 0x0f;
}

bool isNullLocation(const physloc_t& location) {
  return std::memcmp(location.bytes, BMC_physloc_NULL.bytes, sizeof location.bytes) == 0;
}

// The controller's location; the no-location value when it cannot be read.
bool readLocation(VeloraArrayControllerData data, physloc_t& location) {
  location = BMC_physloc_NULL;
  return data.getPhysloc(location) == 0;
}

std::string hwLocation(const VeloraArrayControllerData& data, const char* externalPrefix) {
  physloc_t location;
  if (!readLocation(data, location)) {
    return "Velora Array Unknown " + ZELPhysloc::physlocToHWLocation(location);
  }
  const int type = locationType(location);
  const char* prefix = type == 5   ? "Velora Array in "
                       : type == 0 ? externalPrefix
                                   : "Velora Array ";
  return prefix + ZELPhysloc::physlocToHWLocation(location);
}

CmpiCpp::CmpiObjectPath newPath(const char* className) {
  CmpiCpp::CmpiObjectPath path =
      CmpiCpp::makeCmpiObjectPath(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), kNamespace, className);
  path.setHost(ZELUtil::getHostName());
  return path;
}

template <class Number>
std::string numberedName(int controllerNumber, Number number) {
  return std::to_string(controllerNumber) + "-" + std::to_string(number);
}

}  // namespace

bool hasSerialNumber(const std::string& serialNumber) {
  return serialNumber.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

std::string makeControllerId(VeloraArrayControllerData data, int controllerNumber) {
  std::string serialNumber;
  if (data.getControllerSerialNumber(serialNumber) == 0 && hasSerialNumber(serialNumber)) {
    return serialNumber;
  }
  return makePhyslocControllerId(data, controllerNumber);
}

std::string makePhyslocControllerId(VeloraArrayControllerData data, int controllerNumber) {
  physloc_t location;
  const char* prefix = "UNKNOWN-";
  if (readLocation(data, location)) {
    prefix = locationType(location) == 5 ? "PCISLOT-"
             : isNullLocation(location)  ? "EXTERNAL-"
                                         : "EMBEDDED-";
  }
  const std::string unique = ZELPhysloc::physlocToUniqueID("bogus", location, controllerNumber);
  const std::string::size_type colon = unique.rfind(':');
  return prefix + (colon == std::string::npos ? unique : unique.substr(colon + 1));
}

std::string controllerHWLocation(const VeloraArrayControllerData& data) {
  return hwLocation(data, "Velora Array External ");
}

std::string controllerHWLocationShort(const VeloraArrayControllerData& data) {
  return hwLocation(data, "Velora Array ");
}

std::string removeWhitespace(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  std::string joined;
  while (words >> word) joined += word;
  return joined;
}

CmpiCpp::CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber,
                                                   const VeloraArrayEnclosure& enclosure) {
  CmpiCpp::CmpiObjectPath path = newPath("ZEL_VLStorageEnclosureProcessor");
  path.addKey("CreationClassName", "ZEL_VLStorageEnclosureProcessor");
  path.addKey("Name", numberedName(controllerNumber, enclosure.getEnclosureBoxNumber()));
  return path;
}

CmpiCpp::CmpiObjectPath makeStorageEnclosurePath(int controllerNumber,
                                                 const VeloraArrayEnclosure& enclosure) {
  CmpiCpp::CmpiObjectPath path = newPath("ZEL_VLStorageEnclosure");
  path.addKey("CreationClassName", "ZEL_VLStorageEnclosure");
  path.addKey("Tag", numberedName(controllerNumber, enclosure.getEnclosureBoxNumber()));
  return path;
}

CmpiCpp::CmpiObjectPath makeStorageVolumePath(const VeloraArrayControllerData& data,
                                              int controllerNumber,
                                              const VeloraArrayLogicalDisk& logicalDisk) {
  CmpiCpp::CmpiObjectPath path = newPath("ZEL_VLStorageVolume");
  path.addKey("SystemCreationClassName", kArraySystemClass);
  path.addKey("CreationClassName", "ZEL_VLStorageVolume");
  path.addKey("SystemName", makeControllerId(data, controllerNumber));
  path.addKey("DeviceID", logicalDisk.getSerialNumber());
  return path;
}

CmpiCpp::CmpiObjectPath makeArrayControllerPath(const VeloraArrayControllerData& data,
                                                int controllerNumber) {
  CmpiCpp::CmpiObjectPath path = newPath("ZEL_VLArrayController");
  path.addKey("CreationClassName", "ZEL_VLArrayController");
  path.addKey("Name", makeControllerId(data, controllerNumber));
  return path;
}

std::string diskDeviceId(int controllerNumber, const VeloraArrayPhysicalDisk& disk) {
  const std::string serial = removeWhitespace(disk.getSerialNumber());
  if (serial.empty()) {
    return numberedName(controllerNumber, disk.getEnclosureBoxNumber()) + ":" +
           std::to_string(disk.getBay());
  }
  return removeWhitespace(disk.getModel()) + "-" + serial;
}

CmpiCpp::CmpiObjectPath makeDiskDrivePath(const VeloraArrayControllerData& data,
                                          int controllerNumber,
                                          const VeloraArrayPhysicalDisk& disk) {
  CmpiCpp::CmpiObjectPath path = newPath("ZEL_VLDiskDrive");
  path.addKey("SystemCreationClassName", kArraySystemClass);
  path.addKey("CreationClassName", "ZEL_VLDiskDrive");
  path.addKey("SystemName", makeControllerId(data, controllerNumber));
  path.addKey("DeviceID", diskDeviceId(controllerNumber, disk));
  return path;
}

bool diskMatches(const VeloraArrayPhysicalDisk& disk, const std::string& serialNumber, int box,
                 int bay) {
  if (hasSerialNumber(serialNumber)) return serialNumber == disk.getSerialNumber();
  return !hasSerialNumber(disk.getSerialNumber()) && box == disk.getEnclosureBoxNumber() &&
         bay == disk.getBay();
}

bool diskOnPort(const VeloraArrayPhysicalDisk& disk, const std::string& port, int box, int bay) {
  return isPortInPaths(port, disk.getLastAllPhysicalPaths()) &&
         box == disk.getEnclosureBoxNumber() && bay == disk.getBay();
}

bool enclosureHasBox(const VeloraArrayEnclosure& enclosure, int box) {
  return static_cast<int>(enclosure.getEnclosureBoxNumber()) == box;
}

}  // namespace ZEL
