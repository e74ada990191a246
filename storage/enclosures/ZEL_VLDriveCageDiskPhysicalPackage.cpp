/*
 * Links a drive cage to one disk package; the arguments arrive cage first, but the package is the
 * first end because the shape names PartComponent before GroupComponent.
 */
#include "enclosures/ZEL_VLDriveCageDiskPhysicalPackage.h"

#include "disks/ZEL_VLDiskPhysicalPackage.h"
#include "enclosures/ZEL_VLDriveCage.h"

namespace ZEL {

ZEL_VLDriveCageDiskPhysicalPackage::ZEL_VLDriveCageDiskPhysicalPackage(
    Logger& logger, const std::string& nameSpace, ZEL_VLDriveCage* cage,
    ZEL_VLDiskPhysicalPackage* package)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLDriveCageDiskPhysicalPackage", "PartComponent", "GroupComponent"},
          AssociationEnd(package), AssociationEnd(cage)) {}

}  // namespace ZEL
