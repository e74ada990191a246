/*
 * Links a pool to one disk extent that belongs to it; the constructor fixes the class name, the
 * key names and the ends, and TwoWayAssociation carries the behaviour.
 */
#include "volumes/ZEL_VLStoragePoolStorageExtent.h"

#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/ZEL_VLStoragePool.h"

namespace ZEL {

// One object stands for one pool and extent pair, so a pool with four extents needs four of these.
ZEL_VLStoragePoolStorageExtent::ZEL_VLStoragePoolStorageExtent(Logger& logger,
                                                               const std::string& nameSpace,
                                                               ZEL_VLStoragePool* pool,
                                                               ZEL_VLStorageExtent* extent)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStoragePoolStorageExtent", "GroupComponent", "PartComponent"},
                        AssociationEnd(pool), AssociationEnd(extent)) {}

}  // namespace ZEL
