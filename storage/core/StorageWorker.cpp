// The periodic worker of the storage provider, the body of "PerformWork".
#include "core/ZELVeloraArrayProvider.h"

#include "ZEL/AutoMutex.h"
#include "alerts/ZEL_VeloraArrayIndication.h"
#include "controller/ZEL_VLArraySystem.h"

namespace ZEL {

namespace {

const int kHeartbeatEvent = 100;

}  // namespace

int ZELVeloraArrayProvider::_backgroundWorker(const CmpiCpp::CmpiContext& context) {
  _logger.info("::_backgroundWorker");
  // Heartbeat, before the lock: the sender handles a missing record
  // and a failed delivery itself.
  if (_indicationsEnabled && _heartbeatEnabled) {
    _logger.info("Send heartbeat indication");
    ZEL_VeloraArrayIndication heartbeat(_logger, PROVIDER_NAMESPACE);
    heartbeat.sendIndication(kHeartbeatEvent, 0, 0, "", "", "", "", "", "", 0, "", "", context);
  }

  std::vector<CmpiCpp::CmpiInstance> statuses;
  {
    AutoMutex lock(_mutex.get());
    _controllerPasses(context);
    _recomputeStatus(context);
    statuses = _consolidatedStatus();
  }
  _postConsolidatedStatus(context, statuses);
  return 0;
}

void ZELVeloraArrayProvider::_recomputeStatus(const CmpiCpp::CmpiContext& context) {
  const bool indicationsEnabled = _indicationsEnabled;
  for (unsigned index = 0; index < _collection.size(); ++index) {
    if (auto* arraySystem =
            dynamic_cast<ZEL_VLArraySystem*>(_collection.getManagedInstance(index))) {
      arraySystem->manageDynamic(indicationsEnabled, context);
    }
  }
}

}  // namespace ZEL
