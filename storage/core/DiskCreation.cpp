// The physical disks' instances, made by the discovery for every disk of a controller and
// by the worker for the disks a poll reports new.
#include "core/ZELVeloraArrayProvider.h"

#include "VeloraArrayController.h"
#include "core/base/PendingInstances.h"
#include "disks/DiskFamily.h"
#include "volumes/PoolFamily.h"

#include <vector>

namespace ZEL {

namespace {

int count(std::size_t size) {
  return static_cast<int>(size);
}

}  // namespace

void ZELVeloraArrayProvider::_createAllPhysicalDiskInstances(
    int controllerNumber, VeloraArrayController* controller,
    std::vector<VeloraArrayPhysicalDisk> disks, ZEL_VLArraySystem* arraySystem,
    std::vector<DiskPathRecord>& spareDiskPaths, std::vector<DiskPathRecord>& nonSpareDiskPaths,
    PendingInstances& managedInstances) {
  _logger.info("_createAllPhysicalDiskInstances");
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  _logger.info("non spare disk path size %d:", count(nonSpareDiskPaths.size()));
  _logger.info("spare disk path size %d:", count(spareDiskPaths.size()));
  DiskFamily family(_logger, PROVIDER_NAMESPACE);
  // The controller's pools are in the collection from the discovery's pool step on.
  ZEL_VLStoragePool* storagePool =
      PoolFamily::arrayPool(PoolFamily::poolsOf(_collection, controllerNumber));
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    family.add(managedInstances, controllerNumber, controller, disk, arraySystem, storagePool,
               spareDiskPaths, nonSpareDiskPaths);
  }
  _logger.info("exiting _createAllPhysicalDiskInstances");
  _logger.info("non spare disk path size %d:", count(nonSpareDiskPaths.size()));
  _logger.info("spare disk path size %d:", count(spareDiskPaths.size()));
}

void ZELVeloraArrayProvider::_discoverPhysicalDisks(
    int controllerNumber, VeloraArrayController* controller, ZEL_VLArraySystem* arraySystem,
    std::vector<DiskPathRecord>& spareDiskPaths, std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  PendingInstances managedInstances;
  _logger.info("before _createAllPhysicalDiskInstances");
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  // The disks of the baseline just stored, each with its paths as its last ones.
  _createAllPhysicalDiskInstances(controllerNumber, controller,
                                  controller->getLastAllPhysicalDisks(), arraySystem,
                                  spareDiskPaths, nonSpareDiskPaths, managedInstances);
  _logger.info("after _createAllPhysicalDiskInstances");
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  managedInstances.handTo(_collection);
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
}

}  // namespace ZEL
