/*
 * Keeps one worst-of status over the processors the member filter includes and shows it as a CIM
 * instance. updateStatusFilter copies stored flags into the processors; rollUp resets the status
 * and lets manageDynamic raise it instance by instance. getInstance and getStatus only read the
 * stored result, so a changed flag or processor status shows after the next roll-up, not before.
 */
#include "ZEL_MPCollection.h"

#include "CmpiCpp/CmpiBroker.h"
#include "MPMemberFilter.h"
#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"
#include "ZEL_ManagementProcessor.h"

namespace ZEL {
namespace {

const char* const kCollectionText = "Management Processor Collection";
const int kStatusOk = 2;

}  // namespace

const char* const ZEL_MPCollection::kClassName = "ZEL_MPCollection";

ZEL_MPCollection::ZEL_MPCollection(Logger& logger, const std::string& nameSpace, int startingStatus,
                                   const std::string& startingText)
    : _namespace(nameSpace), _logger(logger), _status(startingStatus), _statusText(startingText) {
  _logger.appendLogSource(std::string(":") + kClassName);
  _logger.info("cxtor()");
  _policyChanged = false;
}

ZEL_MPCollection::~ZEL_MPCollection() {
  _logger.info("dxtor()");
}

KeyList ZEL_MPCollection::keys() const {
  KeyList list(kClassName);
  list.add("InstanceID", std::string("NVT:") + kClassName + ":1");
  return list;
}

CmpiCpp::CmpiObjectPath ZEL_MPCollection::getPath() {
  _logger.info("getPath()");
  return keys().path(_namespace);
}

CmpiCpp::CmpiInstance ZEL_MPCollection::getInstance() {
  _logger.info("getInstance()");
  const CmpiCpp::CmpiInstance instance =
      CmpiCpp::makeCmpiInstance(CmpiCpp::CmpiBroker(ZELUtil::getBroker()), getPath());
  const std::string text = kCollectionText;
  instance.addProperty("Description", "KX " + text);
  instance.addProperty("ElementName", text);
  keys().addTo(instance);
  instance.addProperty("Caption", text);
  instance.addProperty("GroupOperationalStatus",
                       uint16Array({static_cast<unsigned short>(_status)}));
  instance.addProperty(
      "GroupStatusDescriptions",
      stringArray({"Aggregate Management Processor Collection Status: " + _statusText}));
  return instance;
}

CmpiCpp::CmpiName ZEL_MPCollection::getClassName() {
  return CmpiCpp::CmpiName(kClassName);
}

// Sets the floor of a roll-up: a processor status below 2, such as 0, never shows in the result.
void ZEL_MPCollection::resetStatus() {
  _status = kStatusOk;
  _statusText = "OK";
}

void ZEL_MPCollection::getStatus(int* status, std::string* text) const {
  *status = _status;
  *text = _statusText;
}

// Changes the flags but not the status, so a roll-up must follow for them to count. Without a
// store the flags stay as they are.
void ZEL_MPCollection::updateStatusFilter(CmpiManagedInstanceCollection& collection,
                                          DataStore* store) {
  _logger.info("updateStatusFilter Start");
  _logger.info("firstState is True");
  if (store == nullptr) return;
  for (unsigned i = 0; i < collection.size(); ++i) {
    auto* processor = dynamic_cast<ZEL_ManagementProcessor*>(collection.getManagedInstance(i));
    if (processor == nullptr) continue;
    _logger.info("updateStatusFilter: ManagementProcessor found in collection...");
    if (!processor->visible()) {
      _logger.info("updateStatusFilter: ManagementProcessor IS NOT visible...");
      continue;
    }
    _logger.info("updateStatusFilter: ManagementProcessor IS visible...");
    const std::string key = MPMemberFilter::keyOf(processor->getPath());
    // A key missing from the store leaves the flag at its present value rather than turning it
    // off.
    if (store->contains(key)) processor->_included = store->getBool(key);
  }
}

// Can only raise the status. Strictly greater wins, so among equals the first gives the text: from
// 2, processors at 3, 6 and 6 lead to 3, then to 6 with the second one's text, and the third
// changes nothing.
void ZEL_MPCollection::manageDynamic(CmpiManagedInstance* instance, bool policyChanged) {
  _logger.info("manageDynamic()...");
  // Done before the type check, so an instance that is no processor marks the change too; false
  // does not clear the flag, which is left to clearPolicyChanged.
  if (policyChanged) _policyChanged = true;
  auto* processor = dynamic_cast<ZEL_ManagementProcessor*>(instance);
  if (processor == nullptr) return;
  int candidate = _status;
  std::string candidateText = _statusText;
  _logger.info(" >>> initial collection status is %d,  this mp->_included is %d", _status,
               processor->_included ? 1 : 0);
  if (processor->_included) {
    int status = 0;
    std::string text;
    processor->getOpStatus(&status, &text);
    _logger.info("mp->getOpStatus returns tmpStat %d", status);
    if (status > candidate) {
      candidate = status;
      candidateText = text;
    }
  }
  if (candidate != _status) {
    _status = candidate;
    _statusText = candidateText;
  }
  _logger.info(" >>> final collection status is %d", candidate);
}

// The reset comes first because manageDynamic never lowers the status: once a processor at 6 has
// gone back to 2, the collection would otherwise stay at 6.
void ZEL_MPCollection::rollUp(CmpiManagedInstanceCollection& collection, bool policyChanged) {
  resetStatus();
  for (unsigned i = 0; i < collection.size(); ++i) {
    manageDynamic(collection.getManagedInstance(i), policyChanged);
  }
}

}  // namespace ZEL
