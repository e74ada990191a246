// ZEL_VLDiskDriveDiskDriveFirmware: a two-way association of one physical disk's model.
// Keys: Dependent = the ZEL_VLDiskDrive, Antecedent = the ZEL_VLDiskDriveFirmware, then the
// firmware-identity properties (FirmwareIdentityAssociation).
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "core/base/FirmwareIdentityAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLDiskDriveFirmware;

class ZEL_VLDiskDriveDiskDriveFirmware : public FirmwareIdentityAssociation {
 public:
  ZEL_VLDiskDriveDiskDriveFirmware(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLDiskDrive* drive, ZEL_VLDiskDriveFirmware* firmware);
};

}  // namespace ZEL
