/*
 * Ties one disk drive to its firmware: the constructor hands both objects to
 * FirmwareIdentityAssociation, which gets the drive as Dependent and the firmware as Antecedent.
 */
#include "disks/ZEL_VLDiskDriveDiskDriveFirmware.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLDiskDriveFirmware.h"

namespace ZEL {

ZEL_VLDiskDriveDiskDriveFirmware::ZEL_VLDiskDriveDiskDriveFirmware(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
    ZEL_VLDiskDriveFirmware* firmware)
    : FirmwareIdentityAssociation(
          logger, nameSpace, Shape{"ZEL_VLDiskDriveDiskDriveFirmware", "Dependent", "Antecedent"},
          AssociationEnd(drive), AssociationEnd(firmware)) {}

}  // namespace ZEL
