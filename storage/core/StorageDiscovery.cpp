// The initial discovery of the storage provider: one walk over every RAID
// controller of the data source, storing each controller's change-detection
// baselines and handing each family's instances to the collection.
#include "core/ZELVeloraArrayProvider.h"

#include "InternalVeloraArrayControllerMRA.h"
#include "VeloraArrayController.h"
#include "ZEL/CmpiManagedInstanceSteadyPaths.h"
#include "ZEL/ZELUtil.h"
#include "controller/ControllerFamily.h"
#include "core/base/CollectionSink.h"
#include "disks/DiskFamily.h"
#include "enclosures/SasFamily.h"
#include "volumes/CollectionFamily.h"
#include "volumes/PoolFamily.h"
#include "volumes/StoragePoolRecord.h"

#include <string>
#include <vector>

namespace ZEL {
namespace {

int count(std::size_t size) {
  return static_cast<int>(size);
}

}  // namespace

void ZELVeloraArrayProvider::_cmpiManagedInstanceFactory() {
  _logger.info("_cmpiManagedInstanceFactory");
  const CmpiCpp::CmpiObjectPath computerSystemPath = ZELUtil::getComputerSystemPath();
  VeloraArrayController* controller = _internalVLControllerMRA->getFirstData();
  if (controller == nullptr) {
    _logger.error("failed to _internalVLControllerMRA::getFirstData()");
    return;
  }
  // No held path changes while the discovery runs: each controller's data is stored before
  // its first instance is made. The look-ups of the hand-overs share what they read.
  const CmpiManagedInstanceSteadyPaths steady(_collection);
  CollectionSink collection(_collection);
  ControllerFamily controllers(_logger, PROVIDER_NAMESPACE);
  PoolFamily pools(_logger, PROVIDER_NAMESPACE);
  SasFamily sas(_logger, PROVIDER_NAMESPACE);
  std::vector<ZEL_VLArraySystem*> arraySystems;
  for (int controllerNumber = 1; controller != nullptr; ++controllerNumber) {
    _storeBaselines(controller);
    const ControllerModel model =
        controllers.add(collection, controllerNumber, controller, computerSystemPath);
    arraySystems.push_back(model.arraySystem);
    // The two pools, their capabilities and associations; the volumes and the data disks
    // are linked to the pool of array "1".
    const std::vector<StoragePoolRecord> storagePools =
        pools.add(collection, controllerNumber, controller, model.arraySystem);
    // The controller's own SAS ports, from its fresh data; none when they cannot be read.
    std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpoints;
    std::vector<std::string> portNames;
    if (controller->getVLData().getVLPorts(portNames) == 0) {
      sas.addInitiators(collection, controllerNumber, controller, portNames, model.arraySystem,
                        model.portController, initiatorEndpoints);
    }
    std::vector<DiskPathRecord> spareDiskPaths;
    std::vector<DiskPathRecord> nonSpareDiskPaths;
    _discoverEnclosuresAndDisks(controllerNumber, controller, model.arraySystem, model.package,
                                initiatorEndpoints, storagePools, spareDiskPaths,
                                nonSpareDiskPaths);
    _discoverLogicalDisks(controllerNumber, controller, model.arraySystem, model.scsiController,
                          storagePools, spareDiskPaths, nonSpareDiskPaths);
    _createViewClassInstances(controllerNumber, controller);
    controller = _internalVLControllerMRA->getNextData(controller);
  }
  CollectionFamily::add(collection, _logger, PROVIDER_NAMESPACE, computerSystemPath, arraySystems);
}

void ZELVeloraArrayProvider::_storeBaselines(VeloraArrayController* controller) {
  std::vector<VeloraArrayPhysicalDisk> physicalDisks = controller->getAllPhysicalDisks();
  std::vector<VeloraArrayLogicalDisk> logicalDisks = controller->getAllLogicalDisks();
  _logger.info("all logicals right after getFirst: %d", count(logicalDisks.size()));
  _logger.info("all physicals right after getFirst: %d", count(physicalDisks.size()));
  for (std::size_t j = 0; j < physicalDisks.size(); ++j) {
    const std::vector<VeloraArrayPhysicalPath> paths = physicalDisks[j].getPaths();
    _logger.info("previous paths for physical right after getFirst %d: %d", count(j),
                 count(paths.size()));
    physicalDisks[j].setLastAllPhysicalPaths(paths);
  }
  controller->setLastAllPhysicalDisks(physicalDisks);
  for (std::size_t k = 0; k < logicalDisks.size(); ++k) {
    _logger.info("previous physicals for logical right after getFirst %d: %d", count(k),
                 count(logicalDisks[k].getLastAllPhysicalDisks().size()));
    logicalDisks[k].setLastAllPhysicalDisks(logicalDisks[k].logicalToAllPhysicals(physicalDisks));
  }
  controller->setLastLogicalDisks(logicalDisks);
  std::vector<VeloraArrayEnclosure> enclosures = controller->getAllEnclosures();
  for (std::size_t l = 0; l < enclosures.size(); ++l) {
    const std::vector<VeloraArrayPhysicalPath> paths = enclosures[l].getPaths();
    _logger.info("previous paths for enclosure right after getFirst %d: %d", count(l),
                 count(paths.size()));
    enclosures[l].setLastAllPhysicalPaths(paths);
  }
  controller->setLastAllEnclosures(enclosures);
  controller->setConsumedDiskVectorCount(controller->getDiskVectorCount());
  controller->setLastVLData(controller->getVLData());
  controller->setConsumedControllerDataCount(controller->getControllerDataCount());
}

}  // namespace ZEL
