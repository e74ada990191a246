// ZEL_VLDiskDriveTSASSCSIProtocolEndpoint: a two-way association of a disk path's SAS target side.
// Keys: AvailableSAP = ZEL_VLTSASSCSIProtocolEndpoint, ManagedElement = ZEL_VLDiskDrive.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDiskDrive;
class ZEL_VLTSASSCSIProtocolEndpoint;

class ZEL_VLDiskDriveTSASSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLDiskDriveTSASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                          ZEL_VLDiskDrive* drive,
                                          ZEL_VLTSASSCSIProtocolEndpoint* endpoint);
};

}  // namespace ZEL
