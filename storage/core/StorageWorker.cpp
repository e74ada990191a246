// The periodic worker of the storage provider, the body of "PerformWork".
#include "core/ZELVeloraArrayProvider.h"

#include "ZEL/AutoMutex.h"
#include "alerts/StorageAlertRecords.h"
#include "alerts/ZEL_VeloraArrayIndication.h"
#include "controller/ZEL_VLArraySystem.h"
#include "core/base/HeldInstances.h"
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
  const std::vector<ZEL_VLArraySystem*> arraySystems =
      heldInstancesOf<ZEL_VLArraySystem>(_collection);
  for (ZEL_VLArraySystem* arraySystem : arraySystems) {
    arraySystem->manageDynamic(indicationsEnabled, context);
  }
  // Without a controller there is no consolidated collection and nothing to recompute.
  for (ZEL_VLStorageSpecificCollection* storageCollection :
       heldInstancesOf<ZEL_VLStorageSpecificCollection>(_collection)) {
    storageCollection->manageDynamic(indicationsEnabled, context, arraySystems);
  }
  for (ZEL_VLStorageRedundancySet* set : heldInstancesOf<ZEL_VLStorageRedundancySet>(_collection)) {
    set->manageDynamic(indicationsEnabled, context);
  }
}

}  // namespace ZEL
