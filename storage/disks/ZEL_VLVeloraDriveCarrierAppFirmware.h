// ZEL_VLVeloraDriveCarrierAppFirmware: the application firmware of the drive carrier one
// physical disk sits in, as a CIM software identity ("Velora Drive Carrier Application Firmware").
//
// Key: InstanceID ("NVT:ZEL_VLVeloraDriveCarrierAppFirmware-" and the disk's serial number's
// words joined). Data: the carrier's application revision
// (getVeloraCarrierAppFWRev), manufacturer and model, read from the disk
// found again by serial number alone on every request (DriveCarrierFirmware);
// the status is fixed: OK. Created by the disk family for a disk with a serial
// number and carrier authentication status 2; owned by the provider's
// collection, the controller by the data source. No lock of its own.
#pragma once

#include "disks/DriveCarrierFirmware.h"

#include <string>

namespace ZEL {

class ZEL_VLVeloraDriveCarrierAppFirmware : public DriveCarrierFirmware {
 public:
  static constexpr const char* kClassName = "ZEL_VLVeloraDriveCarrierAppFirmware";

  ZEL_VLVeloraDriveCarrierAppFirmware(Logger& logger, const std::string& nameSpace,
                                      int controllerNumber, const VeloraArrayPhysicalDisk& disk,
                                      VeloraArrayController* controller);

 protected:
  int revision(const VeloraArrayPhysicalDisk& disk) const override;
};

}  // namespace ZEL
