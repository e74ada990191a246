/*
 * Links a disk's physical package to its location. The constructor takes the package first but
 * passes the location on first, because the ends must follow the role order PhysicalLocation,
 * Element.
 */
#include "disks/ZEL_VLDiskPhysicalPackageDiskDriveLocation.h"

#include "disks/ZEL_VLDiskDriveLocation.h"
#include "disks/ZEL_VLDiskPhysicalPackage.h"

namespace ZEL {

ZEL_VLDiskPhysicalPackageDiskDriveLocation::ZEL_VLDiskPhysicalPackageDiskDriveLocation(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskPhysicalPackage* package,
    ZEL_VLDiskDriveLocation* location)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLDiskPhysicalPackageDiskDriveLocation", "PhysicalLocation", "Element"},
          AssociationEnd(location), AssociationEnd(package)) {}

}  // namespace ZEL
