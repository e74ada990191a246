// The periodic work of ZELMPLiteProvider (see ZELMPLiteProvider.h): the collection status
// recomputed and posted, the member-filter change announced, every processor's and the status
// view's events, and the heartbeat.
#include "ZEL/ZELUtil.h"
#include "ZELMPLiteProvider.h"
#include "ZEL_MPCollection.h"
#include "ZEL_MPConsolidatedStatusView.h"
#include "ZEL_MPIndication.h"
#include "ZEL_ManagementProcessor.h"

namespace ZEL {
namespace {

const int kPolicyChangedEvent = 1;
const int kHeartbeatEvent = 100;

}  // namespace

int ZELMPLiteProvider::_backgroundWorker(const CmpiCpp::CmpiContext& ctx) {
  _logger.info("::_backgroundWorker");
  // Read once, because the switch can be written without the provider lock while this runs; the
  // whole run then works with one value.
  const bool indicationsEnabled = _indicationsEnabled;
  // Collection order matters: the status view stands after the collection it reads, so the roll-up
  // has refreshed the status before the view compares it.
  for (unsigned i = 0; i < _collection.size(); ++i) {
    CmpiManagedInstance* instance = _collection.getManagedInstance(i);
    if (auto* collection = dynamic_cast<ZEL_MPCollection*>(instance)) {
      // Passing false leaves the policy-changed flag as it is. The roll-up must come before the
      // post, which sends the stored status.
      collection->rollUp(_collection, false);
      ZELUtil::postStatus(_logger, ctx, collection->getInstance());
      // While indications are off the flag stays set, so a filter change made then is announced by
      // the first run after they are switched on; several changes before that run give one event.
      if (indicationsEnabled && collection->isPolicyChanged()) {
        collection->clearPolicyChanged();
        _logger.info("Create state propagation filtering policy changed indication");
        const ZEL_MPIndication sender(_logger, PROVIDER_NAMESPACE);
        sender.sendIndication(kPolicyChangedEvent, collection->getPath().str(), std::string(), ctx,
                              0);
        _logger.info(" Done state propagation filtering policy changed indication");
      }
    } else if (auto* processor = dynamic_cast<ZEL_ManagementProcessor*>(instance)) {
      processor->checkEvents(indicationsEnabled, ctx);
    } else if (auto* view = dynamic_cast<ZEL_MPConsolidatedStatusView*>(instance)) {
      view->manageDynamic(indicationsEnabled, ctx);
    }
  }
  // Tests only its own switch, not indicationsEnabled.
  if (_heartbeatEnabled) {
    _logger.info("Creating MPIndication object for MPHeartBeat");
    const ZEL_MPIndication sender(_logger, PROVIDER_NAMESPACE);
    _logger.info("Done creating MPIndication object for MPHeartBeat");
    sender.sendIndication(kHeartbeatEvent, std::string(), std::string(), ctx, 0);
  }
  return 0;
}

}  // namespace ZEL
