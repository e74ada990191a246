/*
 * Hands the drive and its firmware to the shared association base, adding no state or behaviour.
 * Role names in Shape pair with the ends by position: Dependent with the drive, Antecedent with
 * the firmware.
 */
#include "disks/ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLVeloraDriveCarrierBootldrFirmware.h"

namespace ZEL {

ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity::
    ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity(
        Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
        ZEL_VLVeloraDriveCarrierBootldrFirmware* firmware)
    : FirmwareIdentityAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLVeloraDrvCarrierBootldrElementFirmwareIdentity", "Dependent", "Antecedent"},
          AssociationEnd(drive), AssociationEnd(firmware)) {}

}  // namespace ZEL
