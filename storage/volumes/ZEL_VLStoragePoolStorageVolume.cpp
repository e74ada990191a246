/*
 * Links a volume to the pool it is allocated from and supplies the figure for the space consumed.
 * PoolAllocation holds the common part and obtains the figure through the spaceConsumed override.
 */
#include "volumes/ZEL_VLStoragePoolStorageVolume.h"

#include "volumes/PoolSpace.h"
#include "volumes/ZEL_VLStoragePool.h"
#include "volumes/ZEL_VLStorageVolume.h"

#include <vector>

namespace ZEL {

ZEL_VLStoragePoolStorageVolume::ZEL_VLStoragePoolStorageVolume(Logger& logger,
                                                               const std::string& nameSpace,
                                                               ZEL_VLStoragePool* pool,
                                                               ZEL_VLStorageVolume* volume,
                                                               VeloraArrayController* controller)
    : PoolAllocation(logger, nameSpace,
                     Shape{"ZEL_VLStoragePoolStorageVolume", "Antecedent", "Dependent"},
                     AssociationEnd(pool), AssociationEnd(volume), controller) {}

// Works from the controller handed in and ignores both ends, so the result does not depend on
// which volume this link names.
std::uint64_t ZEL_VLStoragePoolStorageVolume::spaceConsumed(
    VeloraArrayController& controller) const {
  std::vector<VeloraArrayLogicalDisk> drives;
  // Fills the local list with the last polled drives; consumedBytes then turns that list into one
  // total.
  controller.getLastLogicalDisks(drives);
  return consumedBytes(drives);
}

}  // namespace ZEL
