// ZEL_VLStoragePoolStorageExtent: a data drive's extent is a member of the storage pool.
// Keys: GroupComponent = the ZEL_VLStoragePool, PartComponent = the ZEL_VLStorageExtent.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageExtent;
class ZEL_VLStoragePool;

class ZEL_VLStoragePoolStorageExtent : public TwoWayAssociation {
 public:
  ZEL_VLStoragePoolStorageExtent(Logger& logger, const std::string& nameSpace,
                                 ZEL_VLStoragePool* pool, ZEL_VLStorageExtent* extent);
};

}  // namespace ZEL
