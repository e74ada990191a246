/*
 * Links one disk drive to the application firmware of its carrier. FirmwareIdentityAssociation
 * receives both ends in role order: the drive as Dependent, the firmware as Antecedent.
 */
#include "disks/ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLVeloraDriveCarrierAppFirmware.h"

namespace ZEL {

ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity::ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
    ZEL_VLVeloraDriveCarrierAppFirmware* firmware)
    : FirmwareIdentityAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLVeloraDrvCarrierAppElementFirmwareIdentity", "Dependent", "Antecedent"},
          AssociationEnd(drive), AssociationEnd(firmware)) {}

}  // namespace ZEL
