// ZEL_VLDiskDriveFirmware: the firmware that runs on one physical disk behind
// a RAID controller, as a CIM software identity.
//
// Key: InstanceID ("NVT:ZEL_VLDiskDriveFirmware-" and the serial number's
// words joined). Data: the disk's firmware revision (VersionString, split
// into MajorVersion and MinorVersion where the text allows), manufacturer and
// model, read from the disk found again by serial number alone on every
// request (DiskFirmwareIdentity); the status is fixed: OK. Created by the disk
// family for every disk with a serial number and owned by the provider's
// collection; the controller belongs to the data source. No lock of its own.
#pragma once

#include "disks/DiskFirmwareIdentity.h"

#include <string>

namespace ZEL {

class ZEL_VLDiskDriveFirmware : public DiskFirmwareIdentity {
 public:
  static constexpr const char* kClassName = "ZEL_VLDiskDriveFirmware";

  ZEL_VLDiskDriveFirmware(Logger& logger, const std::string& nameSpace, int controllerNumber,
                          const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

 protected:
  // VersionString when the disk reports a revision, then MajorVersion and
  // MinorVersion, each where the revision gives it.
  void addVersion(const CmpiCpp::CmpiInstance& instance,
                  const VeloraArrayPhysicalDisk& disk) const override;
};

}  // namespace ZEL
