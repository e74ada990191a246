// The enclosures' and physical disks' instances, made by the discovery for every enclosure
// and disk of a controller and by the worker for the ones a poll reports new.
#include "core/ZELVeloraArrayProvider.h"

#include "VeloraArrayController.h"
#include "core/base/PendingInstances.h"
#include "disks/DiskFamily.h"
#include "enclosures/DriveCagePathRecord.h"
#include "enclosures/EnclosureFamily.h"
#include "volumes/PoolFamily.h"

#include <vector>

namespace ZEL {

namespace {

int count(std::size_t size) {
  return static_cast<int>(size);
}

}  // namespace

void ZELVeloraArrayProvider::_createAllEnclosureInstances(
    int controllerNumber, VeloraArrayController* controller, ZEL_VLArraySystem* arraySystem,
    ZEL_VLPhysicalPackage* package, std::vector<VeloraArrayEnclosure> enclosures,
    std::vector<DriveCagePathRecord>& driveCagePaths, PendingInstances& managedInstances) {
  _logger.info("_createAllEnclosureInstances");
  EnclosureFamily family(_logger, PROVIDER_NAMESPACE);
  for (const VeloraArrayEnclosure& enclosure : enclosures) {
    family.add(managedInstances, controllerNumber, controller, enclosure, arraySystem, package,
               driveCagePaths);
  }
  _logger.info("driveCagePaths size %d:", count(driveCagePaths.size()));
}

void ZELVeloraArrayProvider::_createAllPhysicalDiskInstances(
    int controllerNumber, VeloraArrayController* controller,
    std::vector<VeloraArrayPhysicalDisk> disks, ZEL_VLArraySystem* arraySystem,
    std::vector<DriveCagePathRecord> driveCagePaths,
    std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpoints,
    const std::vector<StoragePoolRecord>& storagePools, std::vector<DiskPathRecord>& spareDiskPaths,
    std::vector<DiskPathRecord>& nonSpareDiskPaths, PendingInstances& managedInstances) {
  _logger.info("_createAllPhysicalDiskInstances");
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  _logger.info("non spare disk path size %d:", count(nonSpareDiskPaths.size()));
  _logger.info("spare disk path size %d:", count(spareDiskPaths.size()));
  DiskFamily family(_logger, PROVIDER_NAMESPACE);
  DiskLinks links;
  links.arraySystem = arraySystem;
  links.storagePool = PoolFamily::arrayPool(storagePools);
  links.driveCagePaths = std::move(driveCagePaths);
  links.initiatorEndpoints = std::move(initiatorEndpoints);
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    family.add(managedInstances, controllerNumber, controller, disk, links, spareDiskPaths,
               nonSpareDiskPaths);
  }
  _logger.info("exiting _createAllPhysicalDiskInstances");
  _logger.info("non spare disk path size %d:", count(nonSpareDiskPaths.size()));
  _logger.info("spare disk path size %d:", count(spareDiskPaths.size()));
}

void ZELVeloraArrayProvider::_discoverEnclosuresAndDisks(
    int controllerNumber, VeloraArrayController* controller, ZEL_VLArraySystem* arraySystem,
    ZEL_VLPhysicalPackage* package,
    const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints,
    const std::vector<StoragePoolRecord>& storagePools, std::vector<DiskPathRecord>& spareDiskPaths,
    std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  PendingInstances managedInstances;
  // The cages of this controller only: a disk package is never tied to another
  // controller's cage.
  std::vector<DriveCagePathRecord> driveCagePaths;
  _createAllEnclosureInstances(controllerNumber, controller, arraySystem, package,
                               controller->getLastAllEnclosures(), driveCagePaths,
                               managedInstances);
  _logger.info("before _createAllPhysicalDiskInstances");
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  // The disks of the baseline just stored, each with its paths as its last ones.
  _createAllPhysicalDiskInstances(controllerNumber, controller,
                                  controller->getLastAllPhysicalDisks(), arraySystem,
                                  driveCagePaths, initiatorEndpoints, storagePools, spareDiskPaths,
                                  nonSpareDiskPaths, managedInstances);
  _logger.info("after _createAllPhysicalDiskInstances");
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  managedInstances.handTo(_collection);
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
}

}  // namespace ZEL
