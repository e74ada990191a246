/*
 * Hands TwoWayAssociation the class name, the two key names and the two ends; the ends stand in
 * the order of the key names, so the array system fills GroupComponent.
 */
#include "volumes/ZEL_VLArraySystemPrimordialPool.h"

#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLPrimordialPool.h"

namespace ZEL {

ZEL_VLArraySystemPrimordialPool::ZEL_VLArraySystemPrimordialPool(
    Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
    ZEL_VLPrimordialPool* primordialPool)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemPrimordialPool", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(primordialPool)) {}

}  // namespace ZEL
