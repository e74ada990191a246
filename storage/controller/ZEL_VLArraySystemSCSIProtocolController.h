// ZEL_VLArraySystemSCSIProtocolController: a two-way association of one controller's model.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLSCSIProtocolController.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLSCSIProtocolController;

class ZEL_VLArraySystemSCSIProtocolController : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemSCSIProtocolController(Logger& logger, const std::string& nameSpace,
                                          ZEL_VLArraySystem* arraySystem,
                                          ZEL_VLSCSIProtocolController* scsiController);
};

}  // namespace ZEL
