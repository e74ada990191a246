/*
 * Links a storage pool to the primordial pool it draws on and works out the bytes drawn from the
 * controller's disk list.
 */
#include "volumes/ZEL_VLPrimordialPoolStoragePool.h"

#include "volumes/PoolSpace.h"
#include "volumes/ZEL_VLPrimordialPool.h"
#include "volumes/ZEL_VLStoragePool.h"

#include <vector>

namespace ZEL {

ZEL_VLPrimordialPoolStoragePool::ZEL_VLPrimordialPoolStoragePool(
    Logger& logger, const std::string& nameSpace, ZEL_VLPrimordialPool* primordialPool,
    ZEL_VLStoragePool* pool, VeloraArrayController* controller)
    : PoolAllocation(logger, nameSpace,
                     Shape{"ZEL_VLPrimordialPoolStoragePool", "Dependent", "Antecedent"},
                     AssociationEnd(pool), AssociationEnd(primordialPool), controller) {}

std::uint64_t ZEL_VLPrimordialPoolStoragePool::spaceConsumed(
    VeloraArrayController& controller) const {
  // Both sums use this one copy, so they describe the same poll: 1000 bytes in total with 400
  // remaining give 600 consumed.
  const std::vector<VeloraArrayPhysicalDisk> disks = controller.getLastAllPhysicalDisks();
  return totalBytes(disks) - remainingBytes(disks);
}

}  // namespace ZEL
