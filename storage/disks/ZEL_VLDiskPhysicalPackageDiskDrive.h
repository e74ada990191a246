// ZEL_VLDiskPhysicalPackageDiskDrive: a two-way association of one physical disk's model.
// Keys: Dependent = the ZEL_VLDiskDrive, Antecedent = the ZEL_VLDiskPhysicalPackage.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLDiskPhysicalPackage;

class ZEL_VLDiskPhysicalPackageDiskDrive : public TwoWayAssociation {
 public:
  ZEL_VLDiskPhysicalPackageDiskDrive(Logger& logger, const std::string& nameSpace,
                                     ZEL_VLDiskPhysicalPackage* package, ZEL_VLDiskDrive* drive);
};

}  // namespace ZEL
