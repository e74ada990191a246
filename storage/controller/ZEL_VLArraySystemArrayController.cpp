/*
 * Ties one array system to its array controller. The constructor passes a class name, two role
 * names and two ends to TwoWayAssociation and adds no behaviour.
 */
#include "controller/ZEL_VLArraySystemArrayController.h"

#include "controller/ZEL_VLArrayController.h"
#include "controller/ZEL_VLArraySystem.h"

namespace ZEL {

// Role names and ends pair by position, so reordering one means reordering the other.
ZEL_VLArraySystemArrayController::ZEL_VLArraySystemArrayController(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLArrayController* arrayController)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArraySystemArrayController", "GroupComponent", "PartComponent"},
          AssociationEnd(arraySystem), AssociationEnd(arrayController)) {}

}  // namespace ZEL
