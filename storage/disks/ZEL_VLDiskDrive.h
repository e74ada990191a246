// ZEL_VLDiskDrive: one physical disk behind a RAID controller, seen as a disk
// drive.
//
// Keys: SystemCreationClassName, CreationClassName, SystemName (the
// controller identifier), DeviceID ("model-serial", or "n-box:bay" for a
// disk without a serial number): the same keys the disk alerts name the drive
// by. Data: the disk found again in the controller's last polled disk list on
// every getInstance (status 100 when it is gone) and whether the controller
// authenticates drive carriers. Answers "Identify" by blinking its own disk.
// The disk's first instance, created by the disk family; owned by the
// provider's collection. No lock of its own.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "core/base/ElementKeys.h"
#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class ZEL_VLDiskDrive : public DiskElement {
 public:
  static constexpr const char* kClassName = kDiskDriveClass;

  ZEL_VLDiskDrive(Logger& logger, const std::string& nameSpace, int controllerNumber,
                  const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  // "Identify" with a uint32 "Duration": 0 done, 2 refused, 17 otherwise
  // (also when the disk is gone: logged, no status thrown).
  int invokeMethod(const CmpiCpp::CmpiName& methodName, const CmpiCpp::CmpiArgs& inArgs);
  using DiskElement::invokeMethod;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  void addWearOrPowerOnHours(const CmpiCpp::CmpiInstance& instance,
                             const VeloraArrayPhysicalDisk& disk) const;
  void addCarrierAuthentication(const CmpiCpp::CmpiInstance& instance,
                                const VeloraArrayPhysicalDisk& disk) const;
};

}  // namespace ZEL
