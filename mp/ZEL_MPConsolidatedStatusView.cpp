/*
 * Shows the stored collection status beside each processor's own status and filter flag, and
 * announces changes of the collection status. The constructor keeps plain pointers to the
 * collection and processors it finds; getInstance reads through them at each call, while
 * manageDynamic compares the current status with the one it last saw. The roll-up must run before
 * manageDynamic, or a change is noticed one run late.
 */
#include "ZEL_MPConsolidatedStatusView.h"

#include "CmpiCpp/CmpiBroker.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"
#include "ZEL_MPCollection.h"
#include "ZEL_MPIndication.h"
#include "ZEL_ManagementProcessor.h"

namespace ZEL {
namespace {

// The event that announces each new collection status.
struct StatusEvent {
  int status;
  int eventId;
};
// A status without a row here, such as 5, is still recorded as seen but sends no event.
const StatusEvent kStatusEvents[] = {{2, 2}, {3, 3}, {6, 4}};

}  // namespace

const char* const ZEL_MPConsolidatedStatusView::kClassName = "ZEL_MPConsolidatedStatusView";

ZEL_MPConsolidatedStatusView::ZEL_MPConsolidatedStatusView(
    Logger& logger, const std::string& nameSpace, CmpiManagedInstanceCollection* collection)
    : _logger(logger), _namespace(nameSpace), _instanceId(std::string("NVT:") + kClassName + ":1") {
  _logger.appendLogSource(std::string(":") + kClassName);
  _logger.info("cxtor()");
  // Runs once, so the collection and the processors must already be in the list; those added later
  // are not shown. The pointers are not owned and must stay valid as long as the view uses them.
  for (unsigned i = 0; i < collection->size(); ++i) {
    CmpiManagedInstance* instance = collection->getManagedInstance(i);
    if (auto* processor = dynamic_cast<ZEL_ManagementProcessor*>(instance)) {
      _processors.push_back(processor);
    } else if (auto* processorCollection = dynamic_cast<ZEL_MPCollection*>(instance)) {
      _collection = processorCollection;
    }
  }
}

ZEL_MPConsolidatedStatusView::~ZEL_MPConsolidatedStatusView() {
  _logger.info("dxtor()");
}

KeyList ZEL_MPConsolidatedStatusView::keys() const {
  KeyList list(kClassName);
  list.add("InstanceID", _instanceId);
  return list;
}

CmpiCpp::CmpiObjectPath ZEL_MPConsolidatedStatusView::getPath() {
  return keys().path(_namespace);
}

// Gives 0 when no collection was found, the value _lastStatus starts with, so the view then
// announces nothing.
int ZEL_MPConsolidatedStatusView::collectionStatus() const {
  int status = 0;
  std::string text;
  if (_collection != nullptr) _collection->getStatus(&status, &text);
  return status;
}

CmpiCpp::CmpiInstance ZEL_MPConsolidatedStatusView::getInstance() {
  const CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  const std::string collectionClass = ZEL_MPCollection::kClassName;
  keys().addTo(instance);
  instance.addProperty("ElementName", "Consolidated Status View for " + collectionClass);
  instance.addProperty("Caption", "Consolidated Status View for " + collectionClass);
  instance.addProperty("GroupCreationOperationalStatus",
                       static_cast<unsigned short>(collectionStatus()));
  instance.addProperty("GroupCreationClassName", collectionClass);
  // Entry i of all four arrays describes the same processor, so each pass of the loop must add one
  // value to every array.
  std::vector<std::string> classNames;
  std::vector<std::string> paths;
  std::vector<unsigned short> statuses;
  std::vector<bool> included;
  for (ZEL_ManagementProcessor* processor : _processors) {
    classNames.push_back(processor->getClassName().str());
    paths.push_back(processor->getPath().str());
    int status = 0;
    std::string text;
    processor->getOpStatus(&status, &text);
    statuses.push_back(static_cast<unsigned short>(status));
    included.push_back(processor->_included);
  }
  instance.addProperty("MemberCreationClassNames", stringArray(classNames));
  instance.addProperty("MemberObjectPaths", stringArray(paths));
  instance.addProperty("MemberOperationalStatus", uint16Array(statuses));
  instance.addProperty("MemberStatusIncluded", booleanArray(included));
  return instance;
}

CmpiCpp::CmpiName ZEL_MPConsolidatedStatusView::getClassName() {
  return CmpiCpp::CmpiName(kClassName);
}

void ZEL_MPConsolidatedStatusView::manageDynamic(bool indicationsEnabled,
                                                 const CmpiCpp::CmpiContext& ctx) {
  _logger.info("ZEL_MPConsolidatedStatusView manageDynamic()");
  _logger.info("indicationsEnabled: %d", indicationsEnabled ? 1 : 0);
  const int status = collectionStatus();
  // Traced from the start: 0 to 2 is only recorded; 2 to 6 then sends event 4 with the text
  // "Collection status changed from 2 to 6"; another 6 returns here.
  if (status == _lastStatus) return;
  if (!_firstComparison && indicationsEnabled) {
    _logger.info("Creating MPIndication object");
    const ZEL_MPIndication sender(_logger, _namespace);
    const std::string message = "Collection status changed from " + std::to_string(_lastStatus) +
                                " to " + std::to_string(status);
    for (const StatusEvent& event : kStatusEvents) {
      if (event.status == status) {
        sender.sendIndication(event.eventId, getPath().str(), message, ctx, 0);
      }
    }
    _logger.info("Done MPIndication sending:%s", message.c_str());
  }
  // Updated with indications off as well, so a change that happens then is not announced when they
  // are switched on later.
  _lastStatus = status;
  _firstComparison = false;
}

}  // namespace ZEL
