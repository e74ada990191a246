// ZEL_VLArraySystemTSASSCSIProtocolEndpoint: a two-way association of a disk path's SAS target
// side. Keys: Antecedent = ZEL_VLArraySystem, Dependent = ZEL_VLTSASSCSIProtocolEndpoint. Instance
// ends belong to the same collection and are not owned; every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLTSASSCSIProtocolEndpoint;

class ZEL_VLArraySystemTSASSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemTSASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                            ZEL_VLArraySystem* arraySystem,
                                            ZEL_VLTSASSCSIProtocolEndpoint* endpoint);
};

}  // namespace ZEL
