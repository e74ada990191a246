// ZEL_VLArraySystemISASPort: a two-way association of a controller's SAS ports.
// Keys: GroupComponent = ZEL_VLArraySystem, PartComponent = ZEL_VLISASPort.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLISASPort;

class ZEL_VLArraySystemISASPort : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemISASPort(Logger& logger, const std::string& nameSpace,
                            ZEL_VLArraySystem* arraySystem, ZEL_VLISASPort* port);
};

}  // namespace ZEL
