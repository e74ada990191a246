// ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity: a two-way association of one physical disk's
// model. Keys: Dependent = the ZEL_VLDiskDrive, Antecedent = the
// ZEL_VLVeloraDriveCarrierAppFirmware, then the firmware-identity properties
// (FirmwareIdentityAssociation). Instance ends belong to the same collection and are not owned;
// every path is asked anew from them.
#pragma once

#include "core/base/FirmwareIdentityAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLVeloraDriveCarrierAppFirmware;

class ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity : public FirmwareIdentityAssociation {
 public:
  ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                                   ZEL_VLDiskDrive* drive,
                                                   ZEL_VLVeloraDriveCarrierAppFirmware* firmware);
};

}  // namespace ZEL
