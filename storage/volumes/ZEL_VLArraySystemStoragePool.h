// ZEL_VLArraySystemStoragePool: the controller's array system hosts its storage pool.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the ZEL_VLStoragePool.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <string>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStoragePool;

class ZEL_VLArraySystemStoragePool : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemStoragePool(Logger& logger, const std::string& nameSpace,
                               ZEL_VLArraySystem* arraySystem, ZEL_VLStoragePool* pool);
};

}  // namespace ZEL
