// ZEL_VLArraySystemStorageExtent: a two-way association of one physical disk's model.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLStorageExtent.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageExtent;

class ZEL_VLArraySystemStorageExtent : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemStorageExtent(Logger& logger, const std::string& nameSpace,
                                 ZEL_VLArraySystem* arraySystem, ZEL_VLStorageExtent* extent);
};

}  // namespace ZEL
