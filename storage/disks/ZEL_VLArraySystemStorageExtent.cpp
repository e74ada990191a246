/*
 * Ties a disk's storage extent to its array system; all behaviour comes from TwoWayAssociation.
 * The constructor gives the key names and the ends in the same order, and swapping only one pair
 * would put the extent's path under GroupComponent.
 */
#include "disks/ZEL_VLArraySystemStorageExtent.h"

#include "controller/ZEL_VLArraySystem.h"
#include "disks/ZEL_VLStorageExtent.h"

namespace ZEL {

ZEL_VLArraySystemStorageExtent::ZEL_VLArraySystemStorageExtent(Logger& logger,
                                                               const std::string& nameSpace,
                                                               ZEL_VLArraySystem* arraySystem,
                                                               ZEL_VLStorageExtent* extent)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemStorageExtent", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(extent)) {}

}  // namespace ZEL
