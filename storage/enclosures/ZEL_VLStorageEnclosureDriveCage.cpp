/*
 * Links a storage enclosure to the drive cage it contains, leaving path and instance handling to
 * the two-way association base.
 */
#include "enclosures/ZEL_VLStorageEnclosureDriveCage.h"

#include "enclosures/ZEL_VLDriveCage.h"
#include "enclosures/ZEL_VLStorageEnclosure.h"

namespace ZEL {

// The contained cage is passed first to match PartComponent, the containing enclosure second for
// GroupComponent; exchanging them would reverse the containment.
ZEL_VLStorageEnclosureDriveCage::ZEL_VLStorageEnclosureDriveCage(Logger& logger,
                                                                 const std::string& nameSpace,
                                                                 ZEL_VLStorageEnclosure* enclosure,
                                                                 ZEL_VLDriveCage* cage)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageEnclosureDriveCage", "PartComponent", "GroupComponent"},
                        AssociationEnd(cage), AssociationEnd(enclosure)) {}

}  // namespace ZEL
