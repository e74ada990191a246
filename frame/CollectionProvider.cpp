/*
 * Routes CMPI requests of one provider object to its managed-instance collection. Each instance or
 * association request is packed into a lambda and given to the subclass's guardRequest, which
 * decides when and under which protection it runs. The filter operations bypass that guard and
 * call onFilterRequest instead. They share one atomic flag with the enable and disable calls,
 * which run neither hook.
 */
#include "CollectionProvider.h"

#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

CollectionProvider::CollectionProvider(Logger& logger) : _collection(logger) {}

// Deliberately a no-op and not pure, so a subclass overrides it only when its filter calls need
// work first.
void CollectionProvider::onFilterRequest(const CmpiCpp::CmpiContext& /*ctx*/) {}

void CollectionProvider::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                           const CmpiCpp::CmpiObjectPath& ref,
                                           CmpiCpp::CmpiObjectPathResult& result) {
  // The lambda captures the arguments by reference, so guardRequest must run it before returning;
  // a guard that kept it for later would use dangling references. The same holds for the other
  // requests below.
  guardRequest(ctx, [&] { _collection.enumInstanceNames(result, ctx, ref); });
}

void CollectionProvider::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& ref, const char** properties,
                                       CmpiCpp::CmpiInstanceResult& result) {
  guardRequest(ctx, [&] { _collection.enumInstances(result, ctx, ref, properties); });
}

void CollectionProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& path, const char** properties,
                                     CmpiCpp::CmpiInstanceResult& result) {
  guardRequest(ctx, [&] {
    // This is the one request whose collection result is tested: false means no instance answered
    // the path. The enumerations and association calls raise no such status here when they find
    // nothing.
    if (!_collection.getInstance(result, ctx, path, properties)) {
      // Thrown inside the lambda, so it travels through guardRequest, which has to release its
      // lock on this path as well.
      throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
    }
  });
}

// Asks ZELUtil each time; this class keeps no broker pointer of its own.
const CMPIBroker* CollectionProvider::getBroker() {
  return ZELUtil::getBroker();
}

void CollectionProvider::associators(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& path,
                                     const CmpiCpp::CmpiName& assocClass,
                                     const CmpiCpp::CmpiName& resultClass,
                                     const CmpiCpp::CmpiName& role,
                                     const CmpiCpp::CmpiName& resultRole, const char** properties,
                                     CmpiCpp::CmpiInstanceResult& result) {
  // The collection takes the result first and the property list last, unlike the CMPI signature,
  // so keep the four name arguments in order: they share one type and the compiler would not
  // notice a swap.
  guardRequest(ctx, [&] {
    _collection.associators(result, ctx, path, assocClass, resultClass, role, resultRole,
                            properties);
  });
}

void CollectionProvider::associatorNames(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& path,
                                         const CmpiCpp::CmpiName& assocClass,
                                         const CmpiCpp::CmpiName& resultClass,
                                         const CmpiCpp::CmpiName& role,
                                         const CmpiCpp::CmpiName& resultRole,
                                         CmpiCpp::CmpiObjectPathResult& result) {
  guardRequest(ctx, [&] {
    _collection.associatorNames(result, ctx, path, assocClass, resultClass, role, resultRole);
  });
}

void CollectionProvider::references(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path,
                                    const CmpiCpp::CmpiName& resultClass,
                                    const CmpiCpp::CmpiName& role, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  // A reference request names only the association class and the role of the source object, so
  // there is no assocClass or resultRole to pass on.
  guardRequest(ctx,
               [&] { _collection.references(result, ctx, path, resultClass, role, properties); });
}

void CollectionProvider::referenceNames(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const CmpiCpp::CmpiName& resultClass,
                                        const CmpiCpp::CmpiName& role,
                                        CmpiCpp::CmpiObjectPathResult& result) {
  guardRequest(ctx, [&] { _collection.referenceNames(result, ctx, path, resultClass, role); });
}

void CollectionProvider::authorizeFilter(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiSelectExp& /*filter*/,
                                         const CmpiCpp::CmpiName& /*className*/,
                                         const CmpiCpp::CmpiObjectPath& /*path*/,
                                         const CmpiCpp::CmpiName& /*owner*/) {
  // The filter itself is not examined, so an exception from the hook is the only way this call
  // refuses one.
  onFilterRequest(ctx);
}

void CollectionProvider::mustPoll(const CmpiCpp::CmpiContext& ctx,
                                  const CmpiCpp::CmpiSelectExp& /*filter*/,
                                  const CmpiCpp::CmpiName& /*className*/,
                                  const CmpiCpp::CmpiObjectPath& /*path*/) {
  onFilterRequest(ctx);
}

void CollectionProvider::activateFilter(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiSelectExp& /*filter*/,
                                        const CmpiCpp::CmpiName& /*className*/,
                                        const CmpiCpp::CmpiObjectPath& /*path*/,
                                        bool /*firstActivation*/) {
  // The hook runs before the switch is set: if it throws, the flag keeps its former value.
  onFilterRequest(ctx);
  _indicationsEnabled = true;
}

void CollectionProvider::deActivateFilter(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiSelectExp& /*filter*/,
                                          const CmpiCpp::CmpiName& /*className*/,
                                          const CmpiCpp::CmpiObjectPath& /*path*/,
                                          bool /*lastActivation*/) {
  // The flag stays as it was even for the last activation. After activateFilter, deActivateFilter
  // it is still true; only disableIndications makes it false.
  onFilterRequest(ctx);
}

void CollectionProvider::enableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  // Does not go through onFilterRequest, so whatever a subclass does there is not triggered by
  // this call.
  _indicationsEnabled = true;
}

void CollectionProvider::disableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  // The flag is a switch and not a count: one call clears it however many filters were activated,
  // and the next activation sets it again.
  _indicationsEnabled = false;
}

}  // namespace ZEL
