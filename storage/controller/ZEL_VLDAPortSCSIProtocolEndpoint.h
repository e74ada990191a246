// ZEL_VLDAPortSCSIProtocolEndpoint: a two-way association of one controller's model.
// Keys: Dependent = the ZEL_VLSCSIProtocolEndpoint, Antecedent = the ZEL_VLDAPort.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDAPort;
class ZEL_VLSCSIProtocolEndpoint;

class ZEL_VLDAPortSCSIProtocolEndpoint : public TwoWayAssociation {
 public:
  ZEL_VLDAPortSCSIProtocolEndpoint(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLDAPort* daPort, ZEL_VLSCSIProtocolEndpoint* scsiEndpoint);
};

}  // namespace ZEL
