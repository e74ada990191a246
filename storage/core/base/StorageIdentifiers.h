// Storage identifiers: the names that every storage class builds its keys from.
//
// The controller identifier names a controller in every key that refers to one,
// so that all instances of one controller agree on it; removeWhitespace turns
// serial numbers and models into key material; the alerting-element path
// builders give the object paths of elements that alerts name without holding
// their instances, made from the elements' own key lists (ElementKeys); the match predicates tell
// which element a held instance belongs to. All functions are stateless and read only their
// arguments, the location helpers and the host name.
//
// A serial number made only of white space counts as no serial number, in
// every identifier and every match: keys never come out empty, and two such
// elements never match each other by serial number.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "VeloraArrayControllerData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <string>

namespace ZEL {

// The controller's serial number when it can be read and is not blank, else
// makePhyslocControllerId.
std::string makeControllerId(const VeloraArrayControllerData& data, int controllerNumber);

// "UNKNOWN-", "PCISLOT-", "EXTERNAL-" or "EMBEDDED-" by the controller's
// location, followed by the tail of the location's unique identifier.
std::string makePhyslocControllerId(const VeloraArrayControllerData& data, int controllerNumber);

// The controller location text: "Velora Array Unknown ", "Velora Array in ",
// "Velora Array External " or "Velora Array ", then the location's text.
std::string controllerHWLocation(const VeloraArrayControllerData& data);

// The same with "Velora Array " in place of "Velora Array External ".
std::string controllerHWLocationShort(const VeloraArrayControllerData& data);

// The words of `text` joined with no separator.
std::string removeWhitespace(const std::string& text);

// Whether `serialNumber` holds anything but white space.
bool hasSerialNumber(const std::string& serialNumber);

// Object paths of elements that alerts name, in the storage namespace on this
// host: the paths of the key lists of ElementKeys, which the classes of these
// elements publish their instances under.
CmpiCpp::CmpiObjectPath makeEnclosureProcessorPath(int controllerNumber,
                                                   const VeloraArrayEnclosure& enclosure);
CmpiCpp::CmpiObjectPath makeStorageEnclosurePath(int controllerNumber,
                                                 const VeloraArrayEnclosure& enclosure);
CmpiCpp::CmpiObjectPath makeStorageVolumePath(const VeloraArrayControllerData& data,
                                              int controllerNumber,
                                              const VeloraArrayLogicalDisk& logicalDisk);
CmpiCpp::CmpiObjectPath makeArrayControllerPath(const VeloraArrayControllerData& data,
                                                int controllerNumber);
CmpiCpp::CmpiObjectPath makeDiskDrivePath(const VeloraArrayControllerData& data,
                                          int controllerNumber,
                                          const VeloraArrayPhysicalDisk& disk);

// The DeviceID of a disk's drive: model and serial words joined
// ("model-serial"), or "n-box:bay" for a disk without a serial number.
std::string diskDeviceId(int controllerNumber, const VeloraArrayPhysicalDisk& disk);

// The DeviceID of a disk's extent: "model-serial" as the drive's, or
// "box:bay" for a disk without a serial number (the extent's SystemName names
// the controller).
std::string extentDeviceId(const VeloraArrayPhysicalDisk& disk);

// A disk is matched by serial number when either side has one, else by
// enclosure box number and bay.
bool diskMatches(const VeloraArrayPhysicalDisk& disk, const std::string& serialNumber, int box,
                 int bay);
// The port is among the disk's last known paths, and box and bay agree.
bool diskOnPort(const VeloraArrayPhysicalDisk& disk, const std::string& port, int box, int bay);
// The enclosure has this enclosure box number.
bool enclosureHasBox(const VeloraArrayEnclosure& enclosure, int box);

}  // namespace ZEL
