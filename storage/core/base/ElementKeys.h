// Element keys: the key lists of the storage elements that more than one
// class, or an alert, names.
//
// An element class builds its object path and the key properties of its
// instance from its list, and the alerting-element paths of the alerts
// (StorageIdentifiers) are built from the same lists, so an alert's element
// path is by construction the path of the instance it names. Each function
// reads only its arguments (and the location helpers) and returns a fresh
// list in key order.
#pragma once

#include "VeloraArrayControllerData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"
#include "ZEL/KeyList.h"

#include <string>

namespace ZEL {

// The class names these keys name; each class's own constant is made from them.
inline constexpr char kArraySystemClass[] = "ZEL_VLArraySystem";
inline constexpr char kArrayControllerClass[] = "ZEL_VLArrayController";
inline constexpr char kDiskDriveClass[] = "ZEL_VLDiskDrive";
inline constexpr char kStorageExtentClass[] = "ZEL_VLStorageExtent";
inline constexpr char kStorageVolumeClass[] = "ZEL_VLStorageVolume";
inline constexpr char kStorageEnclosureClass[] = "ZEL_VLStorageEnclosure";
inline constexpr char kEnclosureProcessorClass[] = "ZEL_VLStorageEnclosureProcessor";

// An element that stands for the controller itself: CreationClassName =
// `className`, `idKey` = the controller identifier (makeControllerId).
KeyList controllerKeys(const VeloraArrayControllerData& data, int controllerNumber,
                       const char* className, const char* idKey);

// ZEL_VLArrayController: CreationClassName, Name.
KeyList arrayControllerKeys(const VeloraArrayControllerData& data, int controllerNumber);

// The controller's serial number as read; `className`-<controller number>
// when it cannot be read or is blank (or empty).
std::string controllerDeviceId(const VeloraArrayControllerData& data, int controllerNumber,
                               const char* className);

// A device of the controller's array system: CreationClassName = `className`,
// SystemCreationClassName = "ZEL_VLArraySystem", SystemName = the controller
// identifier, `idKey` = controllerDeviceId.
KeyList arraySystemDeviceKeys(const VeloraArrayControllerData& data, int controllerNumber,
                              const char* className, const char* idKey);

// ZEL_VLDiskDrive: SystemCreationClassName, CreationClassName, SystemName,
// DeviceID (diskDeviceId).
KeyList diskDriveKeys(const VeloraArrayControllerData& data, int controllerNumber,
                      const VeloraArrayPhysicalDisk& disk);

// ZEL_VLStorageExtent: SystemCreationClassName, CreationClassName,
// SystemName, DeviceID (extentDeviceId).
KeyList storageExtentKeys(const VeloraArrayControllerData& data, int controllerNumber,
                          const VeloraArrayPhysicalDisk& disk);

// ZEL_VLStorageVolume: SystemCreationClassName, CreationClassName,
// SystemName, DeviceID (the logical drive's serial number, unchanged).
KeyList storageVolumeKeys(const VeloraArrayControllerData& data, int controllerNumber,
                          const VeloraArrayLogicalDisk& logicalDisk);

// The text that names an enclosure among all controllers' enclosures:
// "<controller number>-<enclosure box number>".
std::string enclosureKeyText(int controllerNumber, const VeloraArrayEnclosure& enclosure);

// ZEL_VLStorageEnclosure: CreationClassName, Tag ("<controller number>-<box>").
KeyList storageEnclosureKeys(int controllerNumber, const VeloraArrayEnclosure& enclosure);

// ZEL_VLStorageEnclosureProcessor: CreationClassName, Name
// ("<controller number>-<box>").
KeyList enclosureProcessorKeys(int controllerNumber, const VeloraArrayEnclosure& enclosure);

}  // namespace ZEL
