/*
 * Links a redundancy set to a spare's extent; the constructor takes the spare first but passes the
 * set first, because Dependent is the first key name.
 */
#include "volumes/ZEL_VLSpareExtentStorageRedundancySet.h"

#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"

namespace ZEL {

ZEL_VLSpareExtentStorageRedundancySet::ZEL_VLSpareExtentStorageRedundancySet(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageExtent* spare,
    ZEL_VLStorageRedundancySet* set)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLSpareExtentStorageRedundancySet", "Dependent", "Antecedent"},
                        AssociationEnd(set), AssociationEnd(spare)) {}

}  // namespace ZEL
