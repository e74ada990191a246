/*
 * Turns controllers, disks, volumes and enclosures into key texts and object paths, and decides
 * whether a held disk or enclosure is the one asked for. A controller is named by its serial
 * number, with its physical location as the fallback; a disk falls back to box and bay. The blank
 * test and the white space removal share one character list, so they agree on which serial numbers
 * count as none. The path builders add no key logic: they take a key list from ElementKeys and
 * place it in the storage namespace.
 */
#include "core/base/StorageIdentifiers.h"

#include "VeloraArrayFunctions.h"
#include "ZEL/ZELPhysloc.h"
#include "core/base/ControllerLocation.h"
#include "core/base/ElementKeys.h"
#include "core/base/StorageNamespace.h"
#include "kxbmic.h"

#include <cstring>
#include <string>

namespace ZEL {
namespace {

// White space as the classic locale knows it: what splits words.
constexpr char kWhitespace[] = " \t\n\v\f\r";

// strchr also finds the terminating zero of the list, so a zero byte must be ruled out first;
// without that test it would be removed from serial numbers as if it were a blank.
bool isWhitespace(char c) {
  return c != '\0' && std::strchr(kWhitespace, c) != nullptr;
}

// The prefix depends on the location type, and `externalPrefix` is the one part in which the long
// and short texts differ.
std::string hwLocation(const VeloraArrayControllerData& data, const char* externalPrefix) {
  physloc_t location;
  if (!readControllerLocation(data, location)) {
    return "Velora Array Unknown " + ZELPhysloc::physlocToHWLocation(location);
  }
  const int type = controllerLocationType(location);
  const char* prefix = type == BMC_PHYSLOC_TYPE_PCI_SLOT   ? "Velora Array in "
                       : type == BMC_PHYSLOC_TYPE_EXTERNAL ? externalPrefix
                                                           : "Velora Array ";
  return prefix + ZELPhysloc::physlocToHWLocation(location);
}

}  // namespace

// A zero byte counts as content here, as it does in isWhitespace.
bool hasSerialNumber(const std::string& serialNumber) {
  return serialNumber.find_first_not_of(kWhitespace) != std::string::npos;
}

// A usable serial number is returned as read, with any padding kept; a nonzero return code or a
// blank text leads to the location instead.
std::string makeControllerId(const VeloraArrayControllerData& data, int controllerNumber) {
  std::string serialNumber;
  if (data.getControllerSerialNumber(serialNumber) == 0 && hasSerialNumber(serialNumber)) {
    return serialNumber;
  }
  return makePhyslocControllerId(data, controllerNumber);
}

// With controller number 1, a location starting 5, 0, 3 in a PCI slot gives
// "PCISLOT-0500030000000000-1". "EXTERNAL-" is chosen by a null location, not by the external type
// that hwLocation tests.
std::string makePhyslocControllerId(const VeloraArrayControllerData& data, int controllerNumber) {
  physloc_t location;
  const char* prefix = "UNKNOWN-";
  if (readControllerLocation(data, location)) {
    prefix = controllerLocationType(location) == BMC_PHYSLOC_TYPE_PCI_SLOT ? "PCISLOT-"
             : isNullLocation(location)                                    ? "EXTERNAL-"
                                                                           : "EMBEDDED-";
  }
  // What precedes the last colon is dropped; a text without a colon is used whole.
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
  std::string joined;
  joined.reserve(text.size());
  for (char c : text) {
    if (!isWhitespace(c)) joined += c;
  }
  return joined;
}

CmpiCpp::CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber,
                                                   const VeloraArrayEnclosure& enclosure) {
  return enclosureProcessorKeys(controllerNumber, enclosure).path(kStorageNamespace);
}

CmpiCpp::CmpiObjectPath makeStorageEnclosurePath(int controllerNumber,
                                                 const VeloraArrayEnclosure& enclosure) {
  return storageEnclosureKeys(controllerNumber, enclosure).path(kStorageNamespace);
}

CmpiCpp::CmpiObjectPath makeStorageVolumePath(const VeloraArrayControllerData& data,
                                              int controllerNumber,
                                              const VeloraArrayLogicalDisk& logicalDisk) {
  return storageVolumeKeys(data, controllerNumber, logicalDisk).path(kStorageNamespace);
}

CmpiCpp::CmpiObjectPath makeArrayControllerPath(const VeloraArrayControllerData& data,
                                                int controllerNumber) {
  return arrayControllerKeys(data, controllerNumber).path(kStorageNamespace);
}

// Box and bay can repeat from one controller to the next, so the controller number goes in front:
// controller 1, box 2, bay 5 gives "1-2:5".
std::string diskDeviceId(int controllerNumber, const VeloraArrayPhysicalDisk& disk) {
  if (!hasSerialNumber(disk.getSerialNumber())) {
    return std::to_string(controllerNumber) + "-" + extentDeviceId(disk);
  }
  return extentDeviceId(disk);
}

// Model " MM 1000 " with serial " S1 Z2 " gives "MM1000-S1Z2".
std::string extentDeviceId(const VeloraArrayPhysicalDisk& disk) {
  const std::string serial = removeWhitespace(disk.getSerialNumber());
  if (serial.empty()) {
    return std::to_string(disk.getEnclosureBoxNumber()) + ":" + std::to_string(disk.getBay());
  }
  return removeWhitespace(disk.getModel()) + "-" + serial;
}

CmpiCpp::CmpiObjectPath makeDiskDrivePath(const VeloraArrayControllerData& data,
                                          int controllerNumber,
                                          const VeloraArrayPhysicalDisk& disk) {
  return diskDriveKeys(data, controllerNumber, disk).path(kStorageNamespace);
}

// Serial numbers are compared exactly, padding included. When just one side has a serial number
// the result is false, even if box and bay agree.
bool diskMatches(const VeloraArrayPhysicalDisk& disk, const std::string& serialNumber, int box,
                 int bay) {
  if (hasSerialNumber(serialNumber)) return serialNumber == disk.getSerialNumber();
  return !hasSerialNumber(disk.getSerialNumber()) && box == disk.getEnclosureBoxNumber() &&
         bay == disk.getBay();
}

// The serial number is not consulted, so this matches a position and not a particular drive.
bool diskOnPort(const VeloraArrayPhysicalDisk& disk, const std::string& port, int box, int bay) {
  return isPortInPaths(port, disk.getLastAllPhysicalPaths()) &&
         box == disk.getEnclosureBoxNumber() && bay == disk.getBay();
}

bool enclosureHasBox(const VeloraArrayEnclosure& enclosure, int box) {
  return static_cast<int>(enclosure.getEnclosureBoxNumber()) == box;
}

}  // namespace ZEL
