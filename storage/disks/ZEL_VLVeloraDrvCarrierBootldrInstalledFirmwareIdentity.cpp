/*
 * Hands the array system and the firmware to the shared two-way association base, adding no state
 * or behaviour. Role names in Shape pair with the ends by position: System with the array system,
 * InstalledSoftware with the firmware.
 */
#include "disks/ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity.h"

#include "controller/ZEL_VLArraySystem.h"
#include "disks/ZEL_VLVeloraDriveCarrierBootldrFirmware.h"

namespace ZEL {

ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity::
    ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity(
        Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
        ZEL_VLVeloraDriveCarrierBootldrFirmware* firmware)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity", "System",
                              "InstalledSoftware"},
                        AssociationEnd(arraySystem), AssociationEnd(firmware)) {}

}  // namespace ZEL
