/*
 * Links one disk extent to the volume built on it by giving TwoWayAssociation a class name, two
 * key names and the two ends; the class adds no state or behaviour of its own.
 */
#include "volumes/ZEL_VLStorageExtentStorageVolume.h"

#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/ZEL_VLStorageVolume.h"

namespace ZEL {

// The ends follow the key names in Shape, not the parameters: volume goes first to match
// Dependent, extent second to match Antecedent. Swapping one pair alone would reverse the
// published relation.
ZEL_VLStorageExtentStorageVolume::ZEL_VLStorageExtentStorageVolume(Logger& logger,
                                                                   const std::string& nameSpace,
                                                                   ZEL_VLStorageExtent* extent,
                                                                   ZEL_VLStorageVolume* volume)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageExtentStorageVolume", "Dependent", "Antecedent"},
                        AssociationEnd(volume), AssociationEnd(extent)) {}

}  // namespace ZEL
