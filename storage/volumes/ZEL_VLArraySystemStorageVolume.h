// ZEL_VLArraySystemStorageVolume: a two-way association of one logical drive's model.
// Keys: GroupComponent = the controller's ZEL_VLArraySystem, PartComponent = the drive's
// ZEL_VLStorageVolume. Both ends belong to the same collection and are not owned; every
// path is asked anew from them. Not thread-safe: the provider lock covers every call.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageVolume;

class ZEL_VLArraySystemStorageVolume : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemStorageVolume(Logger& logger, const std::string& nameSpace,
                                 ZEL_VLArraySystem* arraySystem, ZEL_VLStorageVolume* volume);
};

}  // namespace ZEL
