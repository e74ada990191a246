/*
 * Links a controller's physical package to its location by handing the class name, two key names
 * and two ends to TwoWayAssociation.
 */
#include "controller/ZEL_VLPhysicalPackageArraySystemLocation.h"

#include "controller/ZEL_VLArraySystemLocation.h"
#include "controller/ZEL_VLPhysicalPackage.h"

namespace ZEL {

// The ends follow the order of the key names in Shape, which reverses the parameter order.
ZEL_VLPhysicalPackageArraySystemLocation::ZEL_VLPhysicalPackageArraySystemLocation(
    Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
    ZEL_VLArraySystemLocation* arraySystemLocation)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLPhysicalPackageArraySystemLocation", "PhysicalLocation", "Element"},
          AssociationEnd(arraySystemLocation), AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
