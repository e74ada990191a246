// ZEL_VLDriveCageDiskPhysicalPackage: a two-way association of a storage enclosure's
// model: a drive cage holds the package of a physical disk in its enclosure box.
// Keys: PartComponent = the ZEL_VLDiskPhysicalPackage, GroupComponent = the
// ZEL_VLDriveCage.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskPhysicalPackage;
class ZEL_VLDriveCage;

class ZEL_VLDriveCageDiskPhysicalPackage : public TwoWayAssociation {
 public:
  ZEL_VLDriveCageDiskPhysicalPackage(Logger& logger, const std::string& nameSpace,
                                     ZEL_VLDriveCage* cage, ZEL_VLDiskPhysicalPackage* package);
};

}  // namespace ZEL
