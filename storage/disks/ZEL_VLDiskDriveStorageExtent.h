// ZEL_VLDiskDriveStorageExtent: a two-way association of one physical disk's model.
// Keys: Antecedent = the ZEL_VLDiskDrive, Dependent = the ZEL_VLStorageExtent.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLStorageExtent;

class ZEL_VLDiskDriveStorageExtent : public TwoWayAssociation {
 public:
  ZEL_VLDiskDriveStorageExtent(Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
                               ZEL_VLStorageExtent* extent);
};

}  // namespace ZEL
