// ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity: a two-way association of one physical
// disk's model. Keys: Dependent = the ZEL_VLDiskDrive, Antecedent = the
// ZEL_VLVeloraDriveCarrierBootldrFirmware, then the firmware-identity properties
// (FirmwareIdentityAssociation). Instance ends belong to the same collection and are not owned;
// every path is asked anew from them.
#pragma once

#include "core/base/FirmwareIdentityAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLVeloraDriveCarrierBootldrFirmware;

class ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity : public FirmwareIdentityAssociation {
 public:
  ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity(
      Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
      ZEL_VLVeloraDriveCarrierBootldrFirmware* firmware);
};

}  // namespace ZEL
