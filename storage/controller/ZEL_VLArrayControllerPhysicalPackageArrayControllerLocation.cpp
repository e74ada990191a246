/*
 * Ties a controller's card to its location. Roles and ends pair up by position: the location comes
 * first as PhysicalLocation and the package second as Element, although the constructor takes the
 * package first. Swapping only one of the pairs would reverse the association.
 */
#include "controller/ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation.h"

#include "controller/ZEL_VLArrayControllerLocation.h"
#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"

namespace ZEL {

ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation::
    ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation(
        Logger& logger, const std::string& nameSpace,
        ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage,
        ZEL_VLArrayControllerLocation* arrayControllerLocation)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation",
                              "PhysicalLocation", "Element"},
                        AssociationEnd(arrayControllerLocation),
                        AssociationEnd(arrayControllerPhysicalPackage)) {}

}  // namespace ZEL
