// ZEL_VLPrimordialPoolStorageCapabilities: the primordial pool and its capabilities.
// Keys: ManagedElement = the ZEL_VLPrimordialPool, Capabilities = the
// ZEL_VLStorageCapabilities without an array id.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <string>

namespace ZEL {

class ZEL_VLPrimordialPool;
class ZEL_VLStorageCapabilities;

class ZEL_VLPrimordialPoolStorageCapabilities : public TwoWayAssociation {
 public:
  ZEL_VLPrimordialPoolStorageCapabilities(Logger& logger, const std::string& nameSpace,
                                          ZEL_VLPrimordialPool* primordialPool,
                                          ZEL_VLStorageCapabilities* capabilities);
};

}  // namespace ZEL
