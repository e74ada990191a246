// ZEL_VLSCSIProtocolEndpointSCSIProtocolController: a two-way association of one controller's
// model. Keys: AvailableSAP = the ZEL_VLSCSIProtocolEndpoint, ManagedElement = the
// ZEL_VLSCSIProtocolController. Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLSCSIProtocolController;
class ZEL_VLSCSIProtocolEndpoint;

class ZEL_VLSCSIProtocolEndpointSCSIProtocolController : public TwoWayAssociation {
 public:
  ZEL_VLSCSIProtocolEndpointSCSIProtocolController(Logger& logger, const std::string& nameSpace,
                                                   ZEL_VLSCSIProtocolEndpoint* scsiEndpoint,
                                                   ZEL_VLSCSIProtocolController* scsiController);
};

}  // namespace ZEL
