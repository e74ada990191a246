// ZEL_VLArraySystemISASSCSIProtocolEndpoint: a two-way association of a controller's SAS ports.
// Keys: Antecedent = ZEL_VLArraySystem, Dependent = ZEL_VLISASSCSIProtocolEndpoint.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLISASSCSIProtocolEndpoint;

class ZEL_VLArraySystemISASSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemISASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                            ZEL_VLArraySystem* arraySystem,
                                            ZEL_VLISASSCSIProtocolEndpoint* endpoint);
};

}  // namespace ZEL
