// ZEL_VLStorageExtentStorageVolume: a two-way association of one logical drive's model, a
// data disk's extent under the drive's volume.
// Keys: Dependent = the ZEL_VLStorageVolume, Antecedent = the disk's ZEL_VLStorageExtent
// (the reverse of the constructor's order). Both ends belong to the same collection and
// are not owned; every path is asked anew from them. Not thread-safe: the provider lock
// covers every call.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageExtent;
class ZEL_VLStorageVolume;

class ZEL_VLStorageExtentStorageVolume : public TwoWayAssociation {
 public:
  ZEL_VLStorageExtentStorageVolume(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLStorageExtent* extent, ZEL_VLStorageVolume* volume);
};

}  // namespace ZEL
