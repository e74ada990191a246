// ZEL_VLArraySystemDiskDrive: a two-way association of one physical disk's model.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLDiskDrive.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLDiskDrive;

class ZEL_VLArraySystemDiskDrive : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemDiskDrive(Logger& logger, const std::string& nameSpace,
                             ZEL_VLArraySystem* arraySystem, ZEL_VLDiskDrive* drive);
};

}  // namespace ZEL
