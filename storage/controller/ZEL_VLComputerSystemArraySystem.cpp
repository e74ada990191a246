/*
 * Ties the host computer system to one array system; the host is given as an object path because
 * it is no instance of this collection.
 */
#include "controller/ZEL_VLComputerSystemArraySystem.h"

#include "controller/ZEL_VLArraySystem.h"

namespace ZEL {

ZEL_VLComputerSystemArraySystem::ZEL_VLComputerSystemArraySystem(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& computerSystemPath,
    ZEL_VLArraySystem* arraySystem)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLComputerSystemArraySystem", "GroupComponent", "PartComponent"},
                        AssociationEnd(computerSystemPath), AssociationEnd(arraySystem)) {}

}  // namespace ZEL
