// ZEL_VLArraySystemPrimordialPool: the controller's array system hosts its primordial pool.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLPrimordialPool.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <string>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLPrimordialPool;

class ZEL_VLArraySystemPrimordialPool : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemPrimordialPool(Logger& logger, const std::string& nameSpace,
                                  ZEL_VLArraySystem* arraySystem,
                                  ZEL_VLPrimordialPool* primordialPool);
};

}  // namespace ZEL
