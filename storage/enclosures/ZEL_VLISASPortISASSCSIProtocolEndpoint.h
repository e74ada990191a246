// ZEL_VLISASPortISASSCSIProtocolEndpoint: a two-way association of a controller's SAS ports.
// Keys: Dependent = ZEL_VLISASSCSIProtocolEndpoint, Antecedent = ZEL_VLISASPort.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLISASPort;
class ZEL_VLISASSCSIProtocolEndpoint;

class ZEL_VLISASPortISASSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLISASPortISASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                         ZEL_VLISASPort* port,
                                         ZEL_VLISASSCSIProtocolEndpoint* endpoint);
};

}  // namespace ZEL
