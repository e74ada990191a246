// ZEL_VLArraySystemSCSIProtocolEndpoint: a two-way association of one controller's model.
// Keys: Antecedent = the ZEL_VLArraySystem, Dependent = the ZEL_VLSCSIProtocolEndpoint.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLSCSIProtocolEndpoint;

class ZEL_VLArraySystemSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                        ZEL_VLArraySystem* arraySystem,
                                        ZEL_VLSCSIProtocolEndpoint* scsiEndpoint);
};

}  // namespace ZEL
