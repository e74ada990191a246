/*
 * Links a spare disk's extent to the extent of the disk it replaces.
 */
#include "volumes/ZEL_VLSpareExtentStorageExtent.h"

#include "disks/ZEL_VLStorageExtent.h"

namespace ZEL {

// Both ends have the same type, so the compiler won't catch swapped arguments; the spare must come
// first to fill Antecedent.
ZEL_VLSpareExtentStorageExtent::ZEL_VLSpareExtentStorageExtent(Logger& logger,
                                                               const std::string& nameSpace,
                                                               ZEL_VLStorageExtent* spare,
                                                               ZEL_VLStorageExtent* replaced)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLSpareExtentStorageExtent", "Antecedent", "Dependent"},
                        AssociationEnd(spare), AssociationEnd(replaced)) {}

}  // namespace ZEL
