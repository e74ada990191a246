/*
 * Ties the array system to one volume through the constructor of TwoWayAssociation alone, with no
 * state or properties added here.
 */
#include "volumes/ZEL_VLArraySystemStorageVolume.h"

#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLStorageVolume.h"

namespace ZEL {

// First end goes with GroupComponent, second with PartComponent, so both lists must change
// together.
ZEL_VLArraySystemStorageVolume::ZEL_VLArraySystemStorageVolume(Logger& logger,
                                                               const std::string& nameSpace,
                                                               ZEL_VLArraySystem* arraySystem,
                                                               ZEL_VLStorageVolume* volume)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemStorageVolume", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(volume)) {}

}  // namespace ZEL
