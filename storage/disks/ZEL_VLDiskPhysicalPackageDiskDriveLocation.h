// ZEL_VLDiskPhysicalPackageDiskDriveLocation: a two-way association of one physical disk's model.
// Keys: PhysicalLocation = the ZEL_VLDiskDriveLocation, Element = the ZEL_VLDiskPhysicalPackage.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskDriveLocation;
class ZEL_VLDiskPhysicalPackage;

class ZEL_VLDiskPhysicalPackageDiskDriveLocation : public TwoWayAssociation {
 public:
  ZEL_VLDiskPhysicalPackageDiskDriveLocation(Logger& logger, const std::string& nameSpace,
                                             ZEL_VLDiskPhysicalPackage* package,
                                             ZEL_VLDiskDriveLocation* location);
};

}  // namespace ZEL
