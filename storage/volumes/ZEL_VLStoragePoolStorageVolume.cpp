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
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStoragePoolStorageVolume", "Antecedent", "Dependent"},
                        AssociationEnd(pool), AssociationEnd(volume)),
      _controller(controller) {}

void ZEL_VLStoragePoolStorageVolume::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  std::vector<VeloraArrayLogicalDisk> drives;
  _controller->getLastLogicalDisks(drives);
  instance.addProperty("SpaceConsumed", static_cast<unsigned long long>(consumedBytes(drives)));
}

}  // namespace ZEL
