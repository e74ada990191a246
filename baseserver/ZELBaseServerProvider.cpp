#include "ZELBaseServerProvider.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

const std::string PROVIDER_NAME = "ZELBaseServer";
const std::string PROVIDER_NAMESPACE = "root/nvt";

namespace {

const char* const kPerformWork = "PerformWork";
const char* const kVersion = "03.02.00";

}  // namespace

ZELBaseServerProvider::ZELBaseServerProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : _collection(logger) {
  ZELUtil::setBroker(broker);
  _logger = logger;
  _indicationsEnabled = false;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  _logger.info("cxtor()");
  _logger.info("ZEL Providers Version:%s\n", kVersion);
}

ZELBaseServerProvider::~ZELBaseServerProvider() {
  _logger.info("dxtor()");
}

void ZELBaseServerProvider::ensureDiscovered(const CmpiCpp::CmpiContext& ctx) {
  AutoMutex lock(_discoveryMutex.get());
  if (_collection.size() == 0) _cmpiManagedInstanceFactory(ctx);
}

void ZELBaseServerProvider::_cmpiManagedInstanceFactory(const CmpiCpp::CmpiContext& /*ctx*/) {}

int ZELBaseServerProvider::_backgroundWorker(const CmpiCpp::CmpiContext& ctx) {
  ensureDiscovered(ctx);
  return 0;
}

void ZELBaseServerProvider::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                              const CmpiCpp::CmpiObjectPath& ref,
                                              CmpiCpp::CmpiObjectPathResult& result) {
  ensureDiscovered(ctx);
  _collection.enumInstanceNames(result, ctx, ref);
}

void ZELBaseServerProvider::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& ref,
                                          const char** properties,
                                          CmpiCpp::CmpiInstanceResult& result) {
  ensureDiscovered(ctx);
  _collection.enumInstances(result, ctx, ref, properties);
}

void ZELBaseServerProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const char** properties,
                                        CmpiCpp::CmpiInstanceResult& result) {
  ensureDiscovered(ctx);
  if (!_collection.getInstance(result, ctx, path, properties)) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
  }
}

const CMPIBroker* ZELBaseServerProvider::getBroker() {
  return ZELUtil::getBroker();
}

void ZELBaseServerProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

void ZELBaseServerProvider::associators(
    const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
    const CmpiCpp::CmpiName& assocClass, const CmpiCpp::CmpiName& resultClass,
    const CmpiCpp::CmpiName& role, const CmpiCpp::CmpiName& resultRole, const char** properties,
    CmpiCpp::CmpiInstanceResult& result) {
  ensureDiscovered(ctx);
  _collection.associators(result, ctx, path, assocClass, resultClass, role, resultRole, properties);
}

void ZELBaseServerProvider::associatorNames(const CmpiCpp::CmpiContext& ctx,
                                            const CmpiCpp::CmpiObjectPath& path,
                                            const CmpiCpp::CmpiName& assocClass,
                                            const CmpiCpp::CmpiName& resultClass,
                                            const CmpiCpp::CmpiName& role,
                                            const CmpiCpp::CmpiName& resultRole,
                                            CmpiCpp::CmpiObjectPathResult& result) {
  ensureDiscovered(ctx);
  _collection.associatorNames(result, ctx, path, assocClass, resultClass, role, resultRole);
}

void ZELBaseServerProvider::references(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiName& resultClass,
                                       const CmpiCpp::CmpiName& role, const char** properties,
                                       CmpiCpp::CmpiInstanceResult& result) {
  ensureDiscovered(ctx);
  _collection.references(result, ctx, path, resultClass, role, properties);
}

void ZELBaseServerProvider::referenceNames(const CmpiCpp::CmpiContext& ctx,
                                           const CmpiCpp::CmpiObjectPath& path,
                                           const CmpiCpp::CmpiName& resultClass,
                                           const CmpiCpp::CmpiName& role,
                                           CmpiCpp::CmpiObjectPathResult& result) {
  ensureDiscovered(ctx);
  _collection.referenceNames(result, ctx, path, resultClass, role);
}

void ZELBaseServerProvider::authorizeFilter(const CmpiCpp::CmpiContext& ctx,
                                            const CmpiCpp::CmpiSelectExp& /*filter*/,
                                            const CmpiCpp::CmpiName& /*className*/,
                                            const CmpiCpp::CmpiObjectPath& /*path*/,
                                            const CmpiCpp::CmpiName& /*owner*/) {
  ensureDiscovered(ctx);
}

void ZELBaseServerProvider::mustPoll(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiSelectExp& /*filter*/,
                                     const CmpiCpp::CmpiName& /*className*/,
                                     const CmpiCpp::CmpiObjectPath& /*path*/) {
  ensureDiscovered(ctx);
}

void ZELBaseServerProvider::activateFilter(const CmpiCpp::CmpiContext& ctx,
                                           const CmpiCpp::CmpiSelectExp& /*filter*/,
                                           const CmpiCpp::CmpiName& /*className*/,
                                           const CmpiCpp::CmpiObjectPath& /*path*/,
                                           bool /*firstActivation*/) {
  ensureDiscovered(ctx);
  _indicationsEnabled = true;
}

void ZELBaseServerProvider::deActivateFilter(const CmpiCpp::CmpiContext& ctx,
                                             const CmpiCpp::CmpiSelectExp& /*filter*/,
                                             const CmpiCpp::CmpiName& /*className*/,
                                             const CmpiCpp::CmpiObjectPath& /*path*/,
                                             bool /*lastActivation*/) {
  ensureDiscovered(ctx);
}

void ZELBaseServerProvider::enableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = true;
}

void ZELBaseServerProvider::disableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = false;
}

void ZELBaseServerProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& /*path*/,
                                         const CmpiCpp::CmpiName& method,
                                         const CmpiCpp::CmpiArgs& /*in*/,
                                         CmpiCpp::CmpiMethodResult& result) {
  if (method == CmpiCpp::CmpiName(kPerformWork)) {
    result.returnData(_backgroundWorker(ctx));
    return;
  }
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
}

int ZELBaseServerProvider::getProviderCode() {
  return 2;
}

}  // namespace ZEL
