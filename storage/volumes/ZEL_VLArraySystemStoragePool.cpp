/*
 * Ties the array system to one storage pool by passing the class name, key names and ends to
 * TwoWayAssociation.
 */
#include "volumes/ZEL_VLArraySystemStoragePool.h"

#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLStoragePool.h"

namespace ZEL {

// The ends follow the key names in Shape: swapping them would publish the pool as GroupComponent.
ZEL_VLArraySystemStoragePool::ZEL_VLArraySystemStoragePool(Logger& logger,
                                                           const std::string& nameSpace,
                                                           ZEL_VLArraySystem* arraySystem,
                                                           ZEL_VLStoragePool* pool)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemStoragePool", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(pool)) {}

}  // namespace ZEL
