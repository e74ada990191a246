#include "volumes/ZEL_VLPrimordialPoolStoragePool.h"

#include "volumes/PoolSpace.h"
#include "volumes/ZEL_VLPrimordialPool.h"
#include "volumes/ZEL_VLStoragePool.h"

#include <vector>

namespace ZEL {

ZEL_VLPrimordialPoolStoragePool::ZEL_VLPrimordialPoolStoragePool(
    Logger& logger, const std::string& nameSpace, ZEL_VLPrimordialPool* primordialPool,
    ZEL_VLStoragePool* pool, VeloraArrayController* controller)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPrimordialPoolStoragePool", "Dependent", "Antecedent"},
                        AssociationEnd(pool), AssociationEnd(primordialPool)),
      _controller(controller) {}

void ZEL_VLPrimordialPoolStoragePool::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  const std::vector<VeloraArrayPhysicalDisk> disks = _controller->getLastAllPhysicalDisks();
  instance.addProperty("SpaceConsumed",
                       static_cast<unsigned long long>(totalBytes(disks) - remainingBytes(disks)));
}

}  // namespace ZEL
