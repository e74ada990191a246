// ZEL_VLDiskDriveMediaAccessStatData: a two-way association of one physical disk's model.
// Keys: ManagedElement = the ZEL_VLDiskDrive, Stats = the ZEL_VLMediaAccessStatData.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLMediaAccessStatData;

class ZEL_VLDiskDriveMediaAccessStatData : public TwoWayAssociation {
 public:
  ZEL_VLDiskDriveMediaAccessStatData(Logger& logger, const std::string& nameSpace,
                                     ZEL_VLDiskDrive* drive, ZEL_VLMediaAccessStatData* statistics);
};

}  // namespace ZEL
