/*
 * Turns controller, disk, logical drive and enclosure data into ordered CIM key lists. Lists for
 * elements tied to a controller take its identifier from makeControllerId, so they agree on the
 * system they belong to. Enclosure lists use just the controller number and box number and need no
 * polled data. The functions keep no state and can be called in any order.
 */
#include "core/base/ElementKeys.h"

#include "core/base/StorageIdentifiers.h"

#include <string>
#include <utility>

namespace ZEL {
namespace {

// A device of the array system whose keys put SystemCreationClassName first.
KeyList systemFirstDeviceKeys(const VeloraArrayControllerData& data, int controllerNumber,
                              const char* className, std::string deviceId) {
  // Keys are chained in the order they are to appear. This list differs from arraySystemDeviceKeys
  // in putting SystemCreationClassName ahead of CreationClassName.
  return KeyList(className)
      .add("SystemCreationClassName", kArraySystemClass)
      .addCreationClassName()
      .add("SystemName", makeControllerId(data, controllerNumber))
      .add("DeviceID", std::move(deviceId));
}

}  // namespace

KeyList controllerKeys(const VeloraArrayControllerData& data, int controllerNumber,
                       const char* className, const char* idKey) {
  // The caller picks the name of the identifier key: arrayControllerKeys passes "Name",
  // ControllerPackage passes "Tag", and the value is built the same way for both.
  return KeyList(className).addCreationClassName().add(idKey,
                                                       makeControllerId(data, controllerNumber));
}

KeyList arrayControllerKeys(const VeloraArrayControllerData& data, int controllerNumber) {
  return controllerKeys(data, controllerNumber, kArrayControllerClass, "Name");
}

std::string controllerDeviceId(const VeloraArrayControllerData& data, int controllerNumber,
                               const char* className) {
  std::string serialNumber;
  // The read must succeed before the text is tested; a failed read and a blank serial number both
  // fall through to the made-up identifier.
  if (data.getControllerSerialNumber(serialNumber) == 0 && hasSerialNumber(serialNumber)) {
    return serialNumber;
  }
  // With className "ZEL_VLArrayController" and controller number 3 this gives
  // "ZEL_VLArrayController-3", so the identifier is never empty.
  return std::string(className) + "-" + std::to_string(controllerNumber);
}

KeyList arraySystemDeviceKeys(const VeloraArrayControllerData& data, int controllerNumber,
                              const char* className, const char* idKey) {
  // The className serves twice: as the creation class and, when there is no usable serial number,
  // as the prefix of the device identifier.
  return KeyList(className)
      .addCreationClassName()
      .add("SystemCreationClassName", kArraySystemClass)
      .add("SystemName", makeControllerId(data, controllerNumber))
      .add(idKey, controllerDeviceId(data, controllerNumber, className));
}

KeyList diskDriveKeys(const VeloraArrayControllerData& data, int controllerNumber,
                      const VeloraArrayPhysicalDisk& disk) {
  return systemFirstDeviceKeys(data, controllerNumber, kDiskDriveClass,
                               diskDeviceId(controllerNumber, disk));
}

KeyList storageExtentKeys(const VeloraArrayControllerData& data, int controllerNumber,
                          const VeloraArrayPhysicalDisk& disk) {
  return systemFirstDeviceKeys(data, controllerNumber, kStorageExtentClass, extentDeviceId(disk));
}

KeyList storageVolumeKeys(const VeloraArrayControllerData& data, int controllerNumber,
                          const VeloraArrayLogicalDisk& logicalDisk) {
  return systemFirstDeviceKeys(data, controllerNumber, kStorageVolumeClass,
                               logicalDisk.getSerialNumber());
}

std::string enclosureKeyText(int controllerNumber, const VeloraArrayEnclosure& enclosure) {
  // The hyphen keeps the pairs apart: controller 1 with box 12 gives "1-12" and controller 11 with
  // box 2 gives "11-2", where both would read "112" without it.
  return std::to_string(controllerNumber) + "-" + std::to_string(enclosure.getEnclosureBoxNumber());
}

KeyList storageEnclosureKeys(int controllerNumber, const VeloraArrayEnclosure& enclosure) {
  return KeyList(kStorageEnclosureClass)
      .addCreationClassName()
      .add("Tag", enclosureKeyText(controllerNumber, enclosure));
}

KeyList enclosureProcessorKeys(int controllerNumber, const VeloraArrayEnclosure& enclosure) {
  return KeyList(kEnclosureProcessorClass)
      .addCreationClassName()
      .add("Name", enclosureKeyText(controllerNumber, enclosure));
}

}  // namespace ZEL
