// The discovery of ZELMPLiteProvider (see ZELMPLiteProvider.h): every managed instance of the
// library, in a fixed order, and the member filter brought into agreement between the EV
// filter store and the key/value store.
#include "MPMemberFilter.h"
#include "ZEL/ZELEVFilters.h"
#include "ZEL/ZELUtil.h"
#include "ZELMPLiteProvider.h"
#include "ZEL_MPCollection.h"
#include "ZEL_MPComponentCS.h"
#include "ZEL_MPConsolidatedStatusView.h"
#include "ZEL_MPControllerMP.h"
#include "ZEL_MPElementFirmwareIdentity.h"
#include "ZEL_MPFirmware.h"
#include "ZEL_MPHostedCollection.h"
#include "ZEL_MPInstalledFirmwareIdentity.h"
#include "ZEL_MPMemberOfCollection.h"
#include "ZEL_MPScopedConsolidatedStatusView.h"
#include "ZEL_ManagementController.h"
#include "ZEL_ManagementProcessor.h"

namespace ZEL {
namespace {

const int kRecordDelivered = 0;

// Hands `instance` to the collection and returns it.
template <class T>
T* created(CmpiManagedInstanceCollection& collection, T* instance) {
  // The returned pointer is borrowed. Later discovery steps still use it, so the collection must
  // not drop an instance while discovery runs.
  collection.createInstance(instance);
  return instance;
}

}  // namespace

// The order follows what each step needs. The records come first, because the collection is
// constructed with the worst status found among them; the store and the EV bits come before the
// loop that synchronises them; the status views and the roll-up come once the members exist.
void ZELMPLiteProvider::_cmpiManagedInstanceFactory() {
  _logger.info("_cmpiManagedInstanceFactory");
  try {
    _dataSource.reset(mpMRAFactory(_logger));
    // Without a data source discovery ends here with no instances and no data store, but the
    // constructor still completes.
    if (!_dataSource) {
      _logger.error("failed to create MPMRA from factory!");
      return;
    }
    std::vector<ZEL_ManagementProcessor*> processors;
    // Starting from 0 lets any status above it replace "Unknown"; with no records the collection
    // starts as 0, "Unknown".
    int startingStatus = 0;
    std::string startingText = "Unknown";
    _walkRecords(processors, startingStatus, startingText);

    const CmpiCpp::CmpiObjectPath computerSystem = ZELUtil::getComputerSystemPath();
    auto* collection = created(_collection, new ZEL_MPCollection(_logger, PROVIDER_NAMESPACE,
                                                                 startingStatus, startingText));
    _collection.createInstance(new ZEL_MPHostedCollection(_logger, PROVIDER_NAMESPACE,
                                                          computerSystem, collection->getPath()));
    _logger.info("calling makeDataStore for MPLiteProvider...");
    _dataStore.reset(makeDataStore(PROVIDER_NAME));
    // Must precede the loop: synchronise compares each processor's bit with its stored flag.
    _readEVFilter();
    for (ZEL_ManagementProcessor* processor : processors) {
      _collection.createInstance(
          new ZEL_MPComponentCS(_logger, PROVIDER_NAMESPACE, computerSystem, processor->getPath()));
      _collection.createInstance(
          new ZEL_MPMemberOfCollection(_logger, PROVIDER_NAMESPACE, collection, processor));
      // Without a store the flags are not synchronised, but the associations above are made all
      // the same.
      if (_dataStore) MPMemberFilter::synchronise(_logger, *processor, *_dataStore, _evFilterBits);
    }
    // The view receives the address of _collection, not a copy, so that object must stay in place.
    auto* view = created(
        _collection, new ZEL_MPConsolidatedStatusView(_logger, PROVIDER_NAMESPACE, &_collection));
    _collection.createInstance(new ZEL_MPScopedConsolidatedStatusView(
        _logger, PROVIDER_NAMESPACE, computerSystem, view->getPath()));
    // Runs after the loop, when the store holds an entry for each processor. The pointer passed is
    // null when no store could be made.
    collection->updateStatusFilter(_collection, _dataStore.get());
    // Comes last so that each instance, including the collection and the views, is passed to
    // manageDynamic.
    for (unsigned i = 0; i < _collection.size(); ++i) {
      collection->manageDynamic(_collection.getManagedInstance(i), false);
    }
  } catch (...) {
    _logger.error("_cmpiManagedInstanceFactory failure!");
    _dataSource.reset();
    // Rethrows the same exception, so the provider's constructor fails as well. The provider's
    // destructor body does not run then.
    throw;
  }
}

// Makes six instances for each record: processor, controller, firmware and three associations, so
// two records give twelve. An association follows both of its ends because it is built from their
// paths. The two reference parameters return the highest status found and its text.
void ZELMPLiteProvider::_walkRecords(std::vector<ZEL_ManagementProcessor*>& processors,
                                     int& startingStatus, std::string& startingText) {
  // One object is refilled for each record. The elements copy it on construction, so a later
  // record does not alter an earlier element.
  MPMRADataObject record(_logger);
  int number = 1;
  int rc = _dataSource->getFirstData(&record);
  // The number rises only after a record has been handled, so the first is "1" and the numbers
  // have no gaps.
  for (; rc == kRecordDelivered; rc = _dataSource->getNextData(&record), ++number) {
    const std::string numberText = std::to_string(number);
    auto* processor =
        created(_collection, new ZEL_ManagementProcessor(_logger, PROVIDER_NAMESPACE, record,
                                                         numberText, _dataSource.get()));
    processors.push_back(processor);
    auto* controller =
        created(_collection, new ZEL_ManagementController(_logger, PROVIDER_NAMESPACE, record,
                                                          numberText, _dataSource.get()));
    _collection.createInstance(new ZEL_MPControllerMP(_logger, PROVIDER_NAMESPACE,
                                                      processor->getPath(), controller->getPath()));
    int status = 0;
    std::string text;
    processor->getOpStatus(&status, &text);
    // Strictly greater, so the first of equal statuses keeps its text. Statuses 2, 6, 3 leave 6
    // and the second processor's text.
    if (status > startingStatus) {
      startingStatus = status;
      startingText = text;
    }
    auto* firmware = created(_collection, new ZEL_MPFirmware(_logger, PROVIDER_NAMESPACE, record,
                                                             numberText, _dataSource.get()));
    _collection.createInstance(new ZEL_MPElementFirmwareIdentity(
        _logger, PROVIDER_NAMESPACE, firmware->getPath(), processor->getPath()));
    _collection.createInstance(new ZEL_MPInstalledFirmwareIdentity(
        _logger, PROVIDER_NAMESPACE, firmware->getPath(), processor->getPath()));
  }
  // Any non-zero code ends the loop, but only kEndOfRecords is the normal end. After another code
  // the instances already made stay and discovery goes on.
  if (rc != MPMRA::kEndOfRecords) _logger.error("MP MRA get data object failed!");
}

// A failed read is logged and not fatal: synchronise checks the number of bits before it uses one.
void ZELMPLiteProvider::_readEVFilter() {
  _logger.info("Getting EV");
  const int rc = ZELEVFilters::getMPEVFilter(&_evFilterBits);
  if (rc != 0) {
    _logger.info("Getting EV for filter failed with %d", rc);
    return;
  }
  _logger.info("Getting EV for filter worked size = %d", static_cast<int>(_evFilterBits.size()));
  for (std::size_t i = 0; i < _evFilterBits.size(); ++i) {
    // Indexing a vector<bool> yields a proxy object; the conditional turns it into the int that %d
    // expects.
    _logger.info("EV filter value [%d] = %d", static_cast<int>(i), _evFilterBits[i] ? 1 : 0);
  }
}

}  // namespace ZEL
