// ZEL_VLArraySystemTSASPort: a two-way association of a disk path's SAS target side.
// Keys: GroupComponent = ZEL_VLArraySystem, PartComponent = ZEL_VLTSASPort.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLTSASPort;

class ZEL_VLArraySystemTSASPort : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemTSASPort(Logger& logger, const std::string& nameSpace,
                            ZEL_VLArraySystem* arraySystem, ZEL_VLTSASPort* port);
};

}  // namespace ZEL
