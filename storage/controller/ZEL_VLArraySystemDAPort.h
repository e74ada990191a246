// ZEL_VLArraySystemDAPort: a two-way association of one controller's model.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLDAPort.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLDAPort;

class ZEL_VLArraySystemDAPort : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemDAPort(Logger& logger, const std::string& nameSpace,
                          ZEL_VLArraySystem* arraySystem, ZEL_VLDAPort* daPort);
};

}  // namespace ZEL
