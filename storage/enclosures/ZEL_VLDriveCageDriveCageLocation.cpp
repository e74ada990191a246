/*
 * Links a drive cage to its location; the location is passed as the first end to match
 * PhysicalLocation, although the constructor receives the cage before it.
 */
#include "enclosures/ZEL_VLDriveCageDriveCageLocation.h"

#include "enclosures/ZEL_VLDriveCage.h"
#include "enclosures/ZEL_VLDriveCageLocation.h"

namespace ZEL {

ZEL_VLDriveCageDriveCageLocation::ZEL_VLDriveCageDriveCageLocation(
    Logger& logger, const std::string& nameSpace, ZEL_VLDriveCage* cage,
    ZEL_VLDriveCageLocation* location)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDriveCageDriveCageLocation", "PhysicalLocation", "Element"},
                        AssociationEnd(location), AssociationEnd(cage)) {}

}  // namespace ZEL
