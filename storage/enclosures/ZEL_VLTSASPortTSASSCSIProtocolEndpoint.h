// ZEL_VLTSASPortTSASSCSIProtocolEndpoint: a two-way association of a disk path's SAS target side.
// Keys: Dependent = ZEL_VLTSASSCSIProtocolEndpoint, Antecedent = ZEL_VLTSASPort.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLTSASPort;
class ZEL_VLTSASSCSIProtocolEndpoint;

class ZEL_VLTSASPortTSASSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLTSASPortTSASSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                         ZEL_VLTSASPort* port,
                                         ZEL_VLTSASSCSIProtocolEndpoint* endpoint);
};

}  // namespace ZEL
