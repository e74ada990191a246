// The periodic worker's controller passes: each array controller's change detection, the
// sizes of its change lists, the instances of the elements that came and went, the
// associations that lose an end, and the posting of the consolidated storage status.
#include "core/ZELVeloraArrayProvider.h"

#include "ZEL/CmpiManagedInstanceSteadyPaths.h"
#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArrayController.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLPhysicalPackage.h"
#include "core/WorkerChanges.h"
#include "core/base/ControllerChangeLists.h"
#include "core/base/ElementRemoval.h"
#include "core/base/HeldInstances.h"
#include "core/base/PendingInstances.h"
#include "disks/DiskFamily.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "enclosures/DriveCagePathRecord.h"
#include "enclosures/EnclosureFamily.h"
#include "enclosures/SasFamily.h"
#include "volumes/StoragePoolRecord.h"
#include "volumes/ZEL_VLSpareExtentStorageExtent.h"
#include "volumes/ZEL_VLSpareExtentStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageExtentStorageVolume.h"
#include "volumes/ZEL_VLStoragePoolStorageExtent.h"
#include "volumes/ZEL_VLStorageRedundancySetStorageExtent.h"
#include "volumes/ZEL_VLStorageSpecificCollection.h"

#include <cstddef>
#include <map>
#include <memory>

namespace ZEL {

namespace {

// The size log lines of the change lists ("<text><size>:"), in the order the worker writes
// them.
struct ListSize {
  const char* text;
  std::size_t (*size)(const ControllerChangeLists& lists);
};

template <class List, List ControllerChangeLists::*Member>
std::size_t sizeOf(const ControllerChangeLists& lists) {
  return (lists.*Member).size();
}

template <class List, const List& (ControllerChangeLists::*Current)() const>
std::size_t currentSizeOf(const ControllerChangeLists& lists) {
  return (lists.*Current)().size();
}

using Enclosures = std::vector<VeloraArrayEnclosure>;
using LogicalDisks = std::vector<VeloraArrayLogicalDisk>;
using PhysicalDisks = std::vector<VeloraArrayPhysicalDisk>;
using Lists = ControllerChangeLists;

const ListSize kListSizes[] = {
    {"number of current enclosures ", &currentSizeOf<Enclosures, &Lists::enclosures>},
    {"number of new enclosures ", &sizeOf<Enclosures, &Lists::newEnclosures>},
    {"number of removed enclosures ", &sizeOf<Enclosures, &Lists::removedEnclosures>},
    {"number of path change enclosures ", &sizeOf<Enclosures, &Lists::pathChangedEnclosures>},
    {"number of current logical disks ", &currentSizeOf<LogicalDisks, &Lists::logicalDisks>},
    {"number of new logical disks ", &sizeOf<LogicalDisks, &Lists::newLogicalDisks>},
    {"number of removed logical disks ", &sizeOf<LogicalDisks, &Lists::removedLogicalDisks>},
    {"number of current physical disks ", &currentSizeOf<PhysicalDisks, &Lists::physicalDisks>},
    {"number of new physical disks ", &sizeOf<PhysicalDisks, &Lists::newPhysicalDisks>},
    {"number of removed physical disks ", &sizeOf<PhysicalDisks, &Lists::removedPhysicalDisks>},
    {"number of config changed physical disks ",
     &sizeOf<PhysicalDisks, &Lists::configChangedPhysicalDisks>},
    {"number of spare state change physical disks ",
     &sizeOf<PhysicalDisks, &Lists::spareStateChangedPhysicalDisks>},
    {"number of path change physical disks ",
     &sizeOf<PhysicalDisks, &Lists::pathChangedPhysicalDisks>},
};

// Whether a pass saw enclosures, logical disks or physical disks come or go.
bool hasMembershipChanges(const ControllerChangeLists& lists) {
  return !lists.newEnclosures.empty() || !lists.newLogicalDisks.empty() ||
         !lists.newPhysicalDisks.empty() || !lists.removedEnclosures.empty() ||
         !lists.removedLogicalDisks.empty() || !lists.removedPhysicalDisks.empty();
}

bool isSpareToReplaced(CmpiManagedInstance& instance) {
  return dynamic_cast<ZEL_VLSpareExtentStorageExtent*>(&instance) != nullptr;
}

// A data extent's links with its drive's volume, its pool and its redundancy set.
bool isDataMembership(CmpiManagedInstance& instance) {
  return dynamic_cast<ZEL_VLStorageExtentStorageVolume*>(&instance) != nullptr ||
         dynamic_cast<ZEL_VLStoragePoolStorageExtent*>(&instance) != nullptr ||
         dynamic_cast<ZEL_VLStorageRedundancySetStorageExtent*>(&instance) != nullptr;
}

bool isSpareMembership(CmpiManagedInstance& instance) {
  return dynamic_cast<ZEL_VLSpareExtentStorageRedundancySet*>(&instance) != nullptr;
}

int count(std::size_t size) {
  return static_cast<int>(size);
}

void appendAll(std::vector<CmpiCpp::CmpiObjectPath>& to,
               std::vector<CmpiCpp::CmpiObjectPath> paths) {
  for (CmpiCpp::CmpiObjectPath& path : paths) to.push_back(std::move(path));
}

}  // namespace

void ZELVeloraArrayProvider::_controllerPasses(const CmpiCpp::CmpiContext& context,
                                               bool indicationsEnabled) {
  ControllerChangeLists lists;
  WorkerChanges changes;
  // The collection does not change during the passes: everything is only listed.
  const std::map<int, std::vector<StoragePoolRecord>> pools = _storagePoolsByController();
  const std::vector<StoragePoolRecord> none;
  for (ZEL_VLArrayController* controller : heldInstancesOf<ZEL_VLArrayController>(_collection)) {
    const auto own = pools.find(controller->getControllerNumber());
    _controllerPass(*controller, context, indicationsEnabled,
                    own != pools.end() ? own->second : none, lists, changes);
  }
  _applyChanges(changes);
}

void ZELVeloraArrayProvider::_controllerPass(ZEL_VLArrayController& controller,
                                             const CmpiCpp::CmpiContext& context,
                                             bool indicationsEnabled,
                                             const std::vector<StoragePoolRecord>& storagePools,
                                             ControllerChangeLists& lists, WorkerChanges& changes) {
  _logger.info("handling controller");
  lists.clear();
  for (std::size_t i = 0; i < storagePools.size(); ++i) _logger.info("found storage pool");
  controller.manageDynamic(indicationsEnabled, context, lists);
  _logger.info("returned from manage dynamic");
  _logChangeListSizes(lists);
  if (hasMembershipChanges(lists)) _createAndRemove(controller, lists, storagePools, changes);
  _createGainedPaths(controller, lists, changes);
  _changeMemberships(controller, lists, storagePools, changes);
}

void ZELVeloraArrayProvider::_createAndRemove(const ZEL_VLArrayController& controller,
                                              const ControllerChangeLists& lists,
                                              const std::vector<StoragePoolRecord>& storagePools,
                                              WorkerChanges& changes) {
  const int controllerNumber = controller.getControllerNumber();
  ZEL_VLArraySystem* arraySystem = nullptr;
  ZEL_VLPhysicalPackage* package = nullptr;
  for (CmpiManagedInstance* instance :
       _collection.getManagedInstances({CmpiCpp::CmpiName(ZEL_VLArraySystem::kClassName),
                                        CmpiCpp::CmpiName(ZEL_VLPhysicalPackage::kClassName)})) {
    auto* system = dynamic_cast<ZEL_VLArraySystem*>(instance);
    if (system != nullptr && system->getControllerNumber() == controllerNumber) {
      _logger.info("found vlArraySystem");
      arraySystem = system;
    }
    auto* found = dynamic_cast<ZEL_VLPhysicalPackage*>(instance);
    if (found != nullptr && found->getControllerNumber() == controllerNumber) {
      _logger.info("found vlPhysicalPackage");
      package = found;
    }
  }
  const SasFamily sas(_logger, PROVIDER_NAMESPACE);
  const std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpoints =
      sas.initiatorEndpointsOf(_collection, controllerNumber);
  EnclosureFamily enclosures(_logger, PROVIDER_NAMESPACE);
  std::vector<DriveCagePathRecord> driveCagePaths;
  enclosures.currentDriveCages(_collection, controllerNumber, lists.enclosures(), driveCagePaths);
  const DiskFamily disks(_logger, PROVIDER_NAMESPACE);
  std::vector<CmpiCpp::CmpiObjectPath>& marked = changes.instancesToRemove;
  appendAll(marked, enclosures.elementsOf(_collection, controllerNumber, lists.removedEnclosures));
  appendAll(marked, disks.elementsOf(_collection, controllerNumber, lists.removedPhysicalDisks));
  appendAll(marked, sas.elementsOf(_collection, controllerNumber, lists.removedPhysicalDisks));
  std::vector<DiskPathRecord> spareDiskPaths;
  std::vector<DiskPathRecord> nonSpareDiskPaths;
  disks.currentDiskPaths(_collection, controllerNumber, lists.physicalDisks(), spareDiskPaths,
                         nonSpareDiskPaths);
  // A complete discovery leaves every controller its array system and physical package;
  // without them new enclosures and disks would have nothing to link to.
  if (arraySystem != nullptr && package != nullptr) {
    auto created = std::make_unique<PendingInstances>();
    _logger.info("calling createEnclosure");
    _createAllEnclosureInstances(controllerNumber, controller.getController(), arraySystem, package,
                                 lists.newEnclosures, driveCagePaths, *created);
    _logger.info("return from create enclosures");
    _logger.info("calling createPhysical");
    _createAllPhysicalDiskInstances(controllerNumber, controller.getController(),
                                    lists.newPhysicalDisks, arraySystem, driveCagePaths,
                                    initiatorEndpoints, storagePools, spareDiskPaths,
                                    nonSpareDiskPaths, *created);
    _logger.info("return from create physical");
    changes.instancesToAdd.push_back(std::move(created));
  }
  auto createdVolumes = std::make_unique<PendingInstances>();
  _createAndRemoveLogicalDisks(controllerNumber, controller.getController(), lists, arraySystem,
                               storagePools, spareDiskPaths, nonSpareDiskPaths,
                               changes.instancesToRemove, *createdVolumes);
  changes.instancesToAdd.push_back(std::move(createdVolumes));
}

std::vector<CmpiCpp::CmpiObjectPath> ZELVeloraArrayProvider::_associationsToRemove(
    const WorkerChanges& changes) {
  std::vector<CmpiCpp::CmpiObjectPath> passiveSpares;
  for (const MemberExtentRecord& record : changes.passiveSpareRecords) {
    passiveSpares.push_back(record.extent->getPath());
  }
  // One walk of the collection for the four look-ups, answered in this order.
  return associationsNamingEach(_collection,
                                {NamingQuery{&changes.instancesToRemove, nullptr},
                                 NamingQuery{&passiveSpares, &isSpareToReplaced},
                                 NamingQuery{&changes.dataExtentsLeaving, &isDataMembership},
                                 NamingQuery{&changes.spareExtentsLeaving, &isSpareMembership}});
}

void ZELVeloraArrayProvider::_applyChanges(WorkerChanges& changes) {
  // The passes are over: no held path changes from here on, and the deletions and hand-overs
  // share what their look-ups read.
  const CmpiManagedInstanceSteadyPaths steady(_collection);
  const std::vector<CmpiCpp::CmpiObjectPath> associations = _associationsToRemove(changes);
  // What this run made and is also taking out never reaches the collection: an association
  // made now with an end that goes now would point to a freed instance.
  for (const std::unique_ptr<PendingInstances>& made : changes.instancesToAdd) {
    made->dropNaming(changes.instancesToRemove);
  }
  _logger.info("removing association instances %d:", count(associations.size()));
  _deleteInstances(associations);
  _logger.info("removing instances %d:", count(changes.instancesToRemove.size()));
  _deleteInstances(changes.instancesToRemove);
  std::size_t added = 0;
  for (const std::unique_ptr<PendingInstances>& made : changes.instancesToAdd) {
    added += made->size();
  }
  _logger.info("adding instances %d:", count(added));
  for (const std::unique_ptr<PendingInstances>& made : changes.instancesToAdd) {
    made->handTo(_collection);
  }
}

void ZELVeloraArrayProvider::_deleteInstances(const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  for (std::size_t i = 0; i < paths.size(); ++i) {
    _logger.info("removing instance %d:", count(i));
    _collection.deleteInstance(paths[i]);
    _logger.info("removed instance %d:", count(i));
  }
}

void ZELVeloraArrayProvider::_logChangeListSizes(const ControllerChangeLists& lists) {
  for (const ListSize& each : kListSizes) {
    _logger.info("%s%d:", each.text, static_cast<int>(each.size(lists)));
  }
}

std::vector<CmpiCpp::CmpiInstance> ZELVeloraArrayProvider::_consolidatedStatus() {
  // The storage-specific collection builds the consolidated status; without it (and always
  // when there is no controller) there is nothing to post.
  std::vector<CmpiCpp::CmpiInstance> statuses;
  for (ZEL_VLStorageSpecificCollection* collection :
       heldInstancesOf<ZEL_VLStorageSpecificCollection>(_collection)) {
    statuses.push_back(collection->getInstance());
  }
  return statuses;
}

void ZELVeloraArrayProvider::_postConsolidatedStatus(
    const CmpiCpp::CmpiContext& context, const std::vector<CmpiCpp::CmpiInstance>& statuses) {
  for (const CmpiCpp::CmpiInstance& status : statuses) {
    ZELUtil::postStatus(_logger, context, status);
  }
}

}  // namespace ZEL
