// ZEL_VLPrimordialPoolStoragePool: the storage pool is allocated from the primordial pool.
// Keys: Dependent = the ZEL_VLStoragePool (the second constructor end), then
// Antecedent = the ZEL_VLPrimordialPool. SpaceConsumed: the bytes of all the
// controller's disks of the last poll less their remaining bytes, read anew on
// every getInstance from the controller (not owned).
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them. No lock of its own.
#pragma once

#include "volumes/PoolAllocation.h"

#include <cstdint>
#include <string>

namespace ZEL {

class ZEL_VLPrimordialPool;
class ZEL_VLStoragePool;

class ZEL_VLPrimordialPoolStoragePool : public PoolAllocation {
 public:
  ZEL_VLPrimordialPoolStoragePool(Logger& logger, const std::string& nameSpace,
                                  ZEL_VLPrimordialPool* primordialPool, ZEL_VLStoragePool* pool,
                                  VeloraArrayController* controller);

 protected:
  std::uint64_t spaceConsumed(VeloraArrayController& controller) const override;
};

}  // namespace ZEL
