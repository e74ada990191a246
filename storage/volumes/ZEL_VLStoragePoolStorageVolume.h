// ZEL_VLStoragePoolStorageVolume: a logical drive's volume is allocated from the storage pool.
// Keys: Antecedent = the ZEL_VLStoragePool, Dependent = the ZEL_VLStorageVolume.
// SpaceConsumed: the physical bytes that all the controller's logical drives
// of the last poll occupy together (the same on every volume of a controller),
// read anew on every getInstance from the controller (not owned).
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "volumes/PoolAllocation.h"

#include <cstdint>
#include <string>

namespace ZEL {

class ZEL_VLStoragePool;
class ZEL_VLStorageVolume;

class ZEL_VLStoragePoolStorageVolume : public PoolAllocation {
 public:
  ZEL_VLStoragePoolStorageVolume(Logger& logger, const std::string& nameSpace,
                                 ZEL_VLStoragePool* pool, ZEL_VLStorageVolume* volume,
                                 VeloraArrayController* controller);

 protected:
  std::uint64_t spaceConsumed(VeloraArrayController& controller) const override;
};

}  // namespace ZEL
