// ZEL_VLStorageVolume: one logical drive (RAID volume) of a RAID controller,
// seen as a storage volume.
//
// Keys: SystemCreationClassName, CreationClassName, SystemName (the
// controller identifier), DeviceID (the drive's serial number): the same keys
// the volume alerts name the drive by (storageVolumeKeys). Data: the drive
// found again in the controller's last polled logical drives on every
// getInstance (status 100 when it is gone): size, redundancy, status and
// cache pairing. Answers "Identify" by blinking the drive's physical disks.
// Owned by the provider's collection; the cache association's two ends are
// volumes of their own, held by discovery. No lock of its own.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "core/base/ElementKeys.h"
#include "volumes/LogicalDriveElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageVolume : public LogicalDriveElement {
 public:
  static constexpr const char* kClassName = kStorageVolumeClass;

  ZEL_VLStorageVolume(Logger& logger, const std::string& nameSpace, int controllerNumber,
                      const VeloraArrayLogicalDisk& drive, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

  // "Identify" with a uint32 "Duration": 0 done, 2 when the drive is gone or
  // the controller refuses, 17 otherwise.
  int invokeMethod(const CmpiCpp::CmpiName& methodName, const CmpiCpp::CmpiArgs& inArgs);
  using LogicalDriveElement::invokeMethod;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;

 private:
  int blinkDisks(unsigned int tenths) const;
};

}  // namespace ZEL
