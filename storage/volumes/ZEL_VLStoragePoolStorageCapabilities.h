// ZEL_VLStoragePoolStorageCapabilities: the storage pool and its capabilities.
// Keys: ManagedElement = the ZEL_VLStoragePool, Capabilities = the
// ZEL_VLStorageCapabilities of array id "1".
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageCapabilities;
class ZEL_VLStoragePool;

class ZEL_VLStoragePoolStorageCapabilities : public TwoWayAssociation {
 public:
  ZEL_VLStoragePoolStorageCapabilities(Logger& logger, const std::string& nameSpace,
                                       ZEL_VLStoragePool* pool,
                                       ZEL_VLStorageCapabilities* capabilities);
};

}  // namespace ZEL
