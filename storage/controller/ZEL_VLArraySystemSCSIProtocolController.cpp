/*
 * Ties one array system to its SCSI protocol controller as group and part, with the constructor
 * only configuring TwoWayAssociation.
 */
#include "controller/ZEL_VLArraySystemSCSIProtocolController.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLSCSIProtocolController.h"

namespace ZEL {

// Both ends are wrapped in the same type, so the compiler would not notice them being exchanged.
ZEL_VLArraySystemSCSIProtocolController::ZEL_VLArraySystemSCSIProtocolController(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLSCSIProtocolController* scsiController)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArraySystemSCSIProtocolController", "GroupComponent", "PartComponent"},
          AssociationEnd(arraySystem), AssociationEnd(scsiController)) {}

}  // namespace ZEL
