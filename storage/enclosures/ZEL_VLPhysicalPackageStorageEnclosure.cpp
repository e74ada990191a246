/*
 * Links a controller's physical package to a storage enclosure; the enclosure is the first end, as
 * PartComponent, and the package the second, as GroupComponent, opposite to the argument order.
 */
#include "enclosures/ZEL_VLPhysicalPackageStorageEnclosure.h"

#include "controller/ZEL_VLPhysicalPackage.h"
#include "enclosures/ZEL_VLStorageEnclosure.h"

namespace ZEL {

ZEL_VLPhysicalPackageStorageEnclosure::ZEL_VLPhysicalPackageStorageEnclosure(
    Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* package,
    ZEL_VLStorageEnclosure* enclosure)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLPhysicalPackageStorageEnclosure", "PartComponent", "GroupComponent"},
          AssociationEnd(enclosure), AssociationEnd(package)) {}

}  // namespace ZEL
