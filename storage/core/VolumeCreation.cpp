// The logical drives' instances, made by the discovery for every logical drive of a
// controller and by the worker for the drives a poll reports new; and the worker's listing
// of the volumes and settings of the drives a poll reports removed.
#include "core/ZELVeloraArrayProvider.h"

#include "VeloraArrayController.h"
#include "controller/ZEL_VLSCSIProtocolController.h"
#include "core/base/CollectionSink.h"
#include "core/base/ControllerChangeLists.h"
#include "core/base/HeldInstances.h"
#include "core/base/PendingInstances.h"
#include "volumes/VolumeFamily.h"
#include "volumes/ZEL_VLStoragePool.h"

#include <map>
#include <vector>

namespace ZEL {

namespace {

// Narrows a size for the log lines, whose %d formats expect an int; the loop below also passes its
// index through it.
int count(std::size_t size) {
  return static_cast<int>(size);
}

}  // namespace

// Builds the instances of the given drives into managedInstances and leaves the collection
// untouched, so the caller decides when they become visible. The vectors come in by value because
// three of them are moved into the links below; callers keep their own lists intact. An empty
// drives list adds nothing.
void ZELVeloraArrayProvider::_createAllLogicalDiskInstances(
    int controllerNumber, VeloraArrayController* controller,
    std::vector<VeloraArrayLogicalDisk> drives, ZEL_VLArraySystem* arraySystem,
    ZEL_VLSCSIProtocolController* scsiController, std::vector<StoragePoolRecord> storagePools,
    std::vector<DiskPathRecord> spareDiskPaths, std::vector<DiskPathRecord> nonSpareDiskPaths,
    PendingInstances& managedInstances) {
  _logger.info("_createAllLogicalDiskInstances");
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  _logger.info("spare disk path size %d:", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size %d:", count(nonSpareDiskPaths.size()));
  // One set of links serves every drive of the call. Its raw pointers are borrowed, so the
  // controller, array system and SCSI controller must outlive the loop.
  VolumeLinks links;
  links.controllerNumber = controllerNumber;
  links.controller = controller;
  links.arraySystem = arraySystem;
  links.scsiController = scsiController;
  links.storagePools = std::move(storagePools);
  links.spareDiskPaths = std::move(spareDiskPaths);
  links.nonSpareDiskPaths = std::move(nonSpareDiskPaths);
  const VolumeFamily family(_logger, PROVIDER_NAMESPACE);
  // The index is the drive's position in this call's list, not a number unique on the controller:
  // two drives that a poll reports new get 0 and 1, however many are already held.
  for (std::size_t i = 0; i < drives.size(); ++i) {
    family.add(managedInstances, links, count(i), drives[i]);
  }
  // The path counts are read from links here because the parameters of the same names were moved
  // from above and no longer hold the lists.
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  _logger.info("spare disk path size %d:", count(links.spareDiskPaths.size()));
  _logger.info("non spare disk path size %d:", count(links.nonSpareDiskPaths.size()));
  _logger.info("return _createAllLogicalDiskInstances");
}

// Discovery's route for one controller: build every drive's instances in a local list, hand them
// over together, then pair caches. It relies on _storeBaselines having run for this controller,
// since the drives are read from what that step stored.
void ZELVeloraArrayProvider::_discoverLogicalDisks(
    int controllerNumber, VeloraArrayController* controller, ZEL_VLArraySystem* arraySystem,
    ZEL_VLSCSIProtocolController* scsiController,
    const std::vector<StoragePoolRecord>& storagePools,
    const std::vector<DiskPathRecord>& spareDiskPaths,
    const std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  // Owns the new instances until handTo; if a step before it throws, they are freed and the
  // collection has gained none of them.
  PendingInstances managedInstances;
  _logger.info("before _createAllLogicalDiskInstances");
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  // The logical drives of the baseline just stored, each with its member disks.
  std::vector<VeloraArrayLogicalDisk> drives;
  controller->getLastLogicalDisks(drives);
  // drives is copied into the call, so the full list is still there for addCachePairs at the end.
  _createAllLogicalDiskInstances(controllerNumber, controller, drives, arraySystem, scsiController,
                                 storagePools, spareDiskPaths, nonSpareDiskPaths, managedInstances);
  _logger.info("after _createAllLogicalDiskInstances");
  _logger.info("managedInstances size %d:", count(managedInstances.size()));
  _logger.info("spare disk path size: %d", count(spareDiskPaths.size()));
  _logger.info("non spare disk path size: %d", count(nonSpareDiskPaths.size()));
  managedInstances.handTo(_collection);
  // Cache pairs only now, once the drives' own volumes are held: never in a later poll.
  CollectionSink collection(_collection);
  VolumeFamily(_logger, PROVIDER_NAMESPACE)
      .addCachePairs(collection, controllerNumber, controller, drives);
}

// The worker's counterpart to discovery for one controller. It only reads the collection and
// appends to the caller's two lists, because deleting or adding here would alter the collection
// while the run still walks it. Drives come from the change lists instead of the stored baseline.
void ZELVeloraArrayProvider::_createAndRemoveLogicalDisks(
    int controllerNumber, VeloraArrayController* controller, const ControllerChangeLists& lists,
    ZEL_VLArraySystem* arraySystem, const std::vector<StoragePoolRecord>& storagePools,
    const std::vector<DiskPathRecord>& spareDiskPaths,
    const std::vector<DiskPathRecord>& nonSpareDiskPaths,
    std::vector<CmpiCpp::CmpiObjectPath>& instancesToRemove, PendingInstances& created) {
  ZEL_VLSCSIProtocolController* scsiController = nullptr;
  // The walk goes on after a match, so the last held controller with this number is the one used;
  // the pointer stays null when none matches.
  for (ZEL_VLSCSIProtocolController* each :
       heldInstancesOf<ZEL_VLSCSIProtocolController>(_collection)) {
    if (each->getControllerNumber() == controllerNumber) {
      _logger.info("found SCSI protocol controller");
      scsiController = each;
    }
  }
  const VolumeFamily family(_logger, PROVIDER_NAMESPACE);
  // Removals are listed before the null check below, so drives that are gone still get deleted
  // when new ones cannot be linked.
  for (CmpiCpp::CmpiObjectPath& path : family.elementsOf(_collection, lists.removedLogicalDisks)) {
    instancesToRemove.push_back(std::move(path));
  }
  // A complete discovery leaves every controller its array system and SCSI protocol
  // controller; without them new drives would have nothing to link to.
  if (arraySystem == nullptr || scsiController == nullptr) return;
  _logger.info("calling createLogical");
  // The new instances stay in created, owned by the caller, until the run applies its changes.
  _createAllLogicalDiskInstances(controllerNumber, controller, lists.newLogicalDisks, arraySystem,
                                 scsiController, storagePools, spareDiskPaths, nonSpareDiskPaths,
                                 created);
  _logger.info("return from create logical");
}

// Groups the held pools by controller number, so that one walk of the collection serves all
// controllers. With two pools held for controller 1 and two for controller 2, the map has keys 1
// and 2 with two records each. A controller without held pools has no key. The records borrow the
// pool pointers, so they are valid only while the collection keeps those pools.
std::map<int, std::vector<StoragePoolRecord>> ZELVeloraArrayProvider::_storagePoolsByController() {
  std::map<int, std::vector<StoragePoolRecord>> pools;
  for (ZEL_VLStoragePool* pool : heldInstancesOf<ZEL_VLStoragePool>(_collection)) {
    pools[pool->getControllerNumber()].push_back(StoragePoolRecord{pool->getArrayID(), pool});
  }
  return pools;
}

}  // namespace ZEL
