/*
 * Presents the raw capacity of one physical disk as a primordial storage extent. getInstance looks
 * the disk up first, since the device instance, status, sizes and hours are all taken from that
 * one object.
 */
#include "disks/ZEL_VLStorageExtent.h"

#include "VeloraArrayEnums.h"
#include "ZEL/CimArrays.h"
#include "core/base/StatusTriple.h"
#include "disks/DiskStatus.h"

namespace ZEL {
namespace {

const char* const kDiskGone =
    "getInstance, findPhysicalDiskInVector could not find drive based on serial # or location";

// ExtentStatus: in service, or rebuild while the disk's data is rebuilt.
const unsigned short kExtentRebuild = 11;
const unsigned short kExtentInService = 2;

}  // namespace

ZEL_VLStorageExtent::ZEL_VLStorageExtent(Logger& logger, const std::string& nameSpace,
                                         int controllerNumber, const VeloraArrayPhysicalDisk& disk,
                                         VeloraArrayController* controller)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, kClassName, kDiskGone) {}

// The controller data is passed on here because SystemName, one of the keys, is the controller
// identifier.
KeyList ZEL_VLStorageExtent::keys(const VeloraArrayControllerData& data) const {
  return storageExtentKeys(data, controllerNumber(), identity());
}

CmpiCpp::CmpiInstance ZEL_VLStorageExtent::getInstance() {
  const VeloraArrayPhysicalDisk disk = findDisk();
  CmpiCpp::CmpiInstance instance = newDeviceInstance(disk);
  addDiskStatus(instance, extentStatus(disk.getStatus()));
  // Only a rebuilding disk gives ExtentStatus {11}; every other status gives {2}, and the disk's
  // condition is then told by the properties addDiskStatus adds.
  const bool rebuilding = disk.getStatus() == kDiskStatusRebuilding;
  instance.addProperty("ExtentStatus",
                       uint16Array({rebuilding ? kExtentRebuild : kExtentInService}));
  addEnabledState(instance);
  instance.addProperty("BlockSize", static_cast<unsigned long long>(disk.getBlockSize()));
  // Both block counts are the disk's total, with nothing deducted for space in use. A block size
  // of 512 and 1000 blocks describe 512000 bytes.
  instance.addProperty("ConsumableBlocks", static_cast<unsigned long long>(disk.getTotalBlocks()));
  instance.addProperty("NumberOfBlocks", static_cast<unsigned long long>(disk.getTotalBlocks()));
  instance.addProperty("Primordial", true);
  // Zero hours are taken as not reported, and the property is left out.
  if (disk.getTotalPowerOnHours() != 0) {
    instance.addProperty("TotalPowerOnHours",
                         static_cast<unsigned long long>(disk.getTotalPowerOnHours()));
  }
  return instance;
}

}  // namespace ZEL
