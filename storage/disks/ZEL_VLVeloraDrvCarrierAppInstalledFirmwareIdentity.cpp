/*
 * Links the array system to a drive carrier's application firmware as software installed on it.
 * The array system, not the drive, is the first end and takes the System role; the firmware takes
 * InstalledSoftware.
 */
#include "disks/ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity.h"

#include "controller/ZEL_VLArraySystem.h"
#include "disks/ZEL_VLVeloraDriveCarrierAppFirmware.h"

namespace ZEL {

ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity::
    ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity(
        Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
        ZEL_VLVeloraDriveCarrierAppFirmware* firmware)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity", "System",
                              "InstalledSoftware"},
                        AssociationEnd(arraySystem), AssociationEnd(firmware)) {}

}  // namespace ZEL
