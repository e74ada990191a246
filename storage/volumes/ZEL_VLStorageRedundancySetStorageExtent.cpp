/*
 * Links a redundancy set to one disk extent in it, relying on TwoWayAssociation for all behaviour.
 */
#include "volumes/ZEL_VLStorageRedundancySetStorageExtent.h"

#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"

namespace ZEL {

// Set goes with Collection and member with Member; a set with several extents needs one object for
// each.
ZEL_VLStorageRedundancySetStorageExtent::ZEL_VLStorageRedundancySetStorageExtent(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageRedundancySet* set,
    ZEL_VLStorageExtent* member)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageRedundancySetStorageExtent", "Collection", "Member"},
                        AssociationEnd(set), AssociationEnd(member)) {}

}  // namespace ZEL
