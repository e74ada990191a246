/*
 * Runs the provider's life and its requests. Construction opens the EV filter session and
 * discovers the instances into _collection, which the requests then read and change. getInstance,
 * modifyInstance and invokeMethod hold _mutex while they use that state; the helpers _collectionAt
 * and _modifyMember take no lock and rely on their caller's. A changed membership passes from the
 * member association to its collection, whose status is then rolled up again.
 */
#include "ZELMPLiteProvider.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELUtil.h"
#include "ZEL_MPCollection.h"
#include "ZEL_MPMemberOfCollection.h"

namespace ZEL {

const std::string PROVIDER_NAME = "ZELMPLite";
const std::string PROVIDER_NAMESPACE = "root/nvt";

namespace {

const char* const kPerformWork = "PerformWork";

// Replaces the host in a copy of the path, so a lookup does not depend on how the request named
// this host.
CmpiCpp::CmpiObjectPath onThisHost(const CmpiCpp::CmpiObjectPath& path) {
  CmpiCpp::CmpiObjectPath copy(path);
  copy.setHost(ZELUtil::getHostName());
  return copy;
}

}  // namespace

ZELMPLiteProvider::ZELMPLiteProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : CollectionProvider(logger), _logger(logger) {
  _logger.info("cxtor()");
  _evFilterBits.clear();
  _indicationsEnabled = false;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  // Must come before discovery, because the associations and elements take their broker from
  // ZELUtil when they build paths.
  ZELUtil::setBroker(broker);
  const int rc = _evFilterSession.open();
  // A failed init is only logged; discovery still runs.
  if (rc != 0) _logger.info("Init EV for filter failed with %d", rc);
  // Last, as it needs the broker and the opened session. An exception from it leaves this
  // constructor, and the members already built are destroyed.
  _cmpiManagedInstanceFactory();
}

ZELMPLiteProvider::~ZELMPLiteProvider() {
  _logger.info("dxtor()");
  // This body runs before the members and bases are destroyed, so a managed instance that is still
  // alive then must not use the data source in its destructor.
  _dataStore.reset();
  _dataSource.reset();
  _evFilterBits.clear();
}

// Null means the path is absent or its instance is not visible; an instance of another class
// throws instead. Callers treat null differently: getInstance carries on to the general lookup,
// _modifyMember throws.
ZEL_MPCollection* ZELMPLiteProvider::_collectionAt(const CmpiCpp::CmpiObjectPath& path) {
  CmpiManagedInstance* held = _collection.getManagedInstance(onThisHost(path));
  if (held == nullptr || !held->visible()) return nullptr;
  auto* collection = dynamic_cast<ZEL_MPCollection*>(held);
  if (collection == nullptr) throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
  return collection;
}

void ZELMPLiteProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  guardRequest(ctx, [&] {
    // Only the collection has a rolled-up status, so it alone is refreshed before the lookup below
    // answers.
    if (path.getClassName() == CmpiCpp::CmpiName(ZEL_MPCollection::kClassName)) {
      if (ZEL_MPCollection* collection = _collectionAt(path))
        collection->rollUp(_collection, false);
    }
    if (!_collection.getInstance(result, ctx, path, properties)) {
      throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
  });
}

void ZELMPLiteProvider::modifyInstance(const CmpiCpp::CmpiContext& /*ctx*/,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiInstance& newInstance,
                                       const char** properties) {
  _logger.info("modifyInstance()");
  AutoMutex lock(_mutex.get());
  // A request for any other class ends here without an error and changes nothing.
  if (!(newInstance.getClassName() == CmpiCpp::CmpiName(ZEL_MPMemberOfCollection::kClassName))) {
    return;
  }
  try {
    _modifyMember(path, newInstance, properties);
  } catch (const CmpiCpp::CmpiStatus& status) {
    // Only a CmpiStatus is logged here; other exceptions pass through unlogged. The rethrow keeps
    // the original status for the caller.
    _logger.error("::modifyInstance() exception: %s", status.str().c_str());
    throw;
  }
}

void ZELMPLiteProvider::_modifyMember(const CmpiCpp::CmpiObjectPath& path,
                                      const CmpiCpp::CmpiInstance& newInstance,
                                      const char** properties) {
  CmpiManagedInstance* held = _collection.getManagedInstance(onThisHost(path));
  if (held == nullptr || !held->visible()) {
    _logger.warn("instance not found");
    return;
  }
  _logger.info("Found ZEL_MPMemberOfCollection instance path in collection");
  auto* member = dynamic_cast<ZEL_MPMemberOfCollection*>(held);
  if (member == nullptr) return;
  bool changed = false;
  // The member receives both homes of its flag, the store (possibly null) and the EV bits, and
  // reports through `changed` whether a roll-up is due.
  const CmpiCpp::CmpiObjectPath collectionPath =
      member->modifyInstance(newInstance, properties, _dataStore.get(), &_evFilterBits, changed);
  if (!changed) return;
  ZEL_MPCollection* collection = _collectionAt(collectionPath);
  if (collection == nullptr) throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
  // Reached only after a change, so an unchanged request costs no roll-up.
  collection->rollUp(_collection, true);
}

void ZELMPLiteProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

void ZELMPLiteProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& /*path*/,
                                     const CmpiCpp::CmpiName& method,
                                     const CmpiCpp::CmpiArgs& /*in*/,
                                     CmpiCpp::CmpiMethodResult& result) {
  // Checked before the lock, so an unknown method is refused without waiting for a running
  // request.
  if (!(method == CmpiCpp::CmpiName(kPerformWork))) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND, method.str());
  }
  AutoMutex lock(_mutex.get());
  // The background work runs under the same lock as the requests, so they wait until it is done;
  // its result becomes the method's return value.
  result.returnData(_backgroundWorker(ctx));
}

int ZELMPLiteProvider::getProviderCode() {
  return 0;
}

void ZELMPLiteProvider::guardRequest(const CmpiCpp::CmpiContext& /*ctx*/,
                                     const std::function<void()>& request) {
  // The lock is released on return and also when the request throws. The request runs before this
  // returns, so a lambda may capture the caller's locals by reference.
  AutoMutex lock(_mutex.get());
  request();
}

}  // namespace ZEL
