/*
 * Ties the array controller's package, as the part, to the physical package of the array system,
 * as the group.
 */
#include "controller/ZEL_VLPhysicalPackageArrayControllerPhysicalPackage.h"

#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"
#include "controller/ZEL_VLPhysicalPackage.h"

namespace ZEL {

// Parameters run from group to part, whereas role names and ends run from part to group; change
// the last two only together.
ZEL_VLPhysicalPackageArrayControllerPhysicalPackage::
    ZEL_VLPhysicalPackageArrayControllerPhysicalPackage(
        Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
        ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPhysicalPackageArrayControllerPhysicalPackage",
                              "PartComponent", "GroupComponent"},
                        AssociationEnd(arrayControllerPhysicalPackage),
                        AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
