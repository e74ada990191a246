/*
 * Ties one array system to its port controller, both describing the same element from two sides.
 * TwoWayAssociation supplies the behaviour.
 */
#include "controller/ZEL_VLArraySystemPortController.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLPortController.h"

namespace ZEL {

// SameElement goes with the first end, SystemElement with the second.
ZEL_VLArraySystemPortController::ZEL_VLArraySystemPortController(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLPortController* portController)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemPortController", "SameElement", "SystemElement"},
                        AssociationEnd(arraySystem), AssociationEnd(portController)) {}

}  // namespace ZEL
