// The periodic worker of the storage provider, the body of "PerformWork".
#include "core/ZELVeloraArrayProvider.h"

#include "ZEL/AutoMutex.h"
#include "alerts/StorageAlertRecords.h"
#include "alerts/ZEL_VeloraArrayIndication.h"
#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageSpecificCollection.h"

namespace ZEL {

namespace {

const int kHeartbeatEvent = 100;

}  // namespace

int ZELVeloraArrayProvider::_backgroundWorker(const CmpiCpp::CmpiContext& context) {
  _logger.info("::_backgroundWorker");
  // The switches of this run, each read once: an enable or disable that comes while the run
  // goes on counts from the next run.
  const bool indicationsEnabled = _indicationsEnabled;
  const bool heartbeatEnabled = _heartbeatEnabled;
  // Heartbeat, before the lock: the sender handles a missing record
  // and a failed delivery itself.
  if (indicationsEnabled && heartbeatEnabled) {
    _logger.info("Send heartbeat indication");
    ControllerAlert heartbeat;
    heartbeat.eventId = kHeartbeatEvent;
    ZEL_VeloraArrayIndication sender(_logger, PROVIDER_NAMESPACE);
    sender.sendIndication(heartbeat, context);
  }

  std::vector<CmpiCpp::CmpiInstance> statuses;
  {
    AutoMutex lock(_mutex.get());
    _controllerPasses(context, indicationsEnabled);
    _recomputeStatus(context, indicationsEnabled);
    _updateViewClassInstances();
    statuses = _consolidatedStatus();
  }
  _postConsolidatedStatus(context, statuses);
  return 0;
}

void ZELVeloraArrayProvider::_recomputeStatus(const CmpiCpp::CmpiContext& context,
                                              bool indicationsEnabled) {
  _logger.info("starting array system manage dynamic");
  std::vector<ZEL_VLArraySystem*> arraySystems;
  std::vector<ZEL_VLStorageSpecificCollection*> storageCollections;
  std::vector<ZEL_VLStorageRedundancySet*> redundancySets;
  for (unsigned index = 0; index < _collection.size(); ++index) {
    CmpiManagedInstance* instance = _collection.getManagedInstance(index);
    if (auto* arraySystem = dynamic_cast<ZEL_VLArraySystem*>(instance)) {
      arraySystem->manageDynamic(indicationsEnabled, context);
      arraySystems.push_back(arraySystem);
    } else if (auto* found = dynamic_cast<ZEL_VLStorageSpecificCollection*>(instance)) {
      storageCollections.push_back(found);
    } else if (auto* set = dynamic_cast<ZEL_VLStorageRedundancySet*>(instance)) {
      redundancySets.push_back(set);
    }
  }
  // Without a controller there is no consolidated collection and nothing to recompute.
  for (ZEL_VLStorageSpecificCollection* storageCollection : storageCollections) {
    storageCollection->manageDynamic(indicationsEnabled, context, arraySystems);
  }
  for (ZEL_VLStorageRedundancySet* set : redundancySets) {
    set->manageDynamic(indicationsEnabled, context);
  }
}

}  // namespace ZEL
