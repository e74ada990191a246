#include "ZELMPLiteProvider.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELEVFilters.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

const std::string PROVIDER_NAME = "ZELMPLite";
const std::string PROVIDER_NAMESPACE = "root/nvt";

namespace {

const char* const kPerformWork = "PerformWork";
const char* const kMemberOfCollection = "ZEL_MPMemberOfCollection";

}  // namespace

ZELMPLiteProvider::ZELMPLiteProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : _logger(logger), _collection(logger) {
  _logger.info("cxtor()");
  _evFilterBits.clear();
  _indicationsEnabled = false;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  ZELUtil::setBroker(broker);
  const int rc = ZELEVFilters::init();
  if (rc != 0) _logger.info("Init EV for filter failed with %d", rc);
  _cmpiManagedInstanceFactory();
}

ZELMPLiteProvider::~ZELMPLiteProvider() {
  _logger.info("dxtor()");
  _evFilterBits.clear();
  ZELEVFilters::close();
}

void ZELMPLiteProvider::_cmpiManagedInstanceFactory() {}

int ZELMPLiteProvider::_backgroundWorker(const CmpiCpp::CmpiContext& /*ctx*/) {
  return 0;
}

void ZELMPLiteProvider::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& ref,
                                          CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.enumInstanceNames(result, ctx, ref);
}

void ZELMPLiteProvider::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                      const CmpiCpp::CmpiObjectPath& ref, const char** properties,
                                      CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.enumInstances(result, ctx, ref, properties);
}

void ZELMPLiteProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  if (!_collection.getInstance(result, ctx, path, properties)) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
  }
}

const CMPIBroker* ZELMPLiteProvider::getBroker() {
  return ZELUtil::getBroker();
}

void ZELMPLiteProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

void ZELMPLiteProvider::associators(const CmpiCpp::CmpiContext& ctx,
                                    const CmpiCpp::CmpiObjectPath& path,
                                    const CmpiCpp::CmpiName& assocClass,
                                    const CmpiCpp::CmpiName& resultClass,
                                    const CmpiCpp::CmpiName& role,
                                    const CmpiCpp::CmpiName& resultRole, const char** properties,
                                    CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.associators(result, ctx, path, assocClass, resultClass, role, resultRole, properties);
}

void ZELMPLiteProvider::associatorNames(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const CmpiCpp::CmpiName& assocClass,
                                        const CmpiCpp::CmpiName& resultClass,
                                        const CmpiCpp::CmpiName& role,
                                        const CmpiCpp::CmpiName& resultRole,
                                        CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.associatorNames(result, ctx, path, assocClass, resultClass, role, resultRole);
}

void ZELMPLiteProvider::references(const CmpiCpp::CmpiContext& ctx,
                                   const CmpiCpp::CmpiObjectPath& path,
                                   const CmpiCpp::CmpiName& resultClass,
                                   const CmpiCpp::CmpiName& role, const char** properties,
                                   CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.references(result, ctx, path, resultClass, role, properties);
}

void ZELMPLiteProvider::referenceNames(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiName& resultClass,
                                       const CmpiCpp::CmpiName& role,
                                       CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.referenceNames(result, ctx, path, resultClass, role);
}

void ZELMPLiteProvider::authorizeFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                        const CmpiCpp::CmpiSelectExp& /*filter*/,
                                        const CmpiCpp::CmpiName& /*className*/,
                                        const CmpiCpp::CmpiObjectPath& /*path*/,
                                        const CmpiCpp::CmpiName& /*owner*/) {}

void ZELMPLiteProvider::mustPoll(const CmpiCpp::CmpiContext& /*ctx*/,
                                 const CmpiCpp::CmpiSelectExp& /*filter*/,
                                 const CmpiCpp::CmpiName& /*className*/,
                                 const CmpiCpp::CmpiObjectPath& /*path*/) {}

void ZELMPLiteProvider::activateFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                       const CmpiCpp::CmpiSelectExp& /*filter*/,
                                       const CmpiCpp::CmpiName& /*className*/,
                                       const CmpiCpp::CmpiObjectPath& /*path*/,
                                       bool /*firstActivation*/) {
  _indicationsEnabled = true;
}

void ZELMPLiteProvider::deActivateFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                         const CmpiCpp::CmpiSelectExp& /*filter*/,
                                         const CmpiCpp::CmpiName& /*className*/,
                                         const CmpiCpp::CmpiObjectPath& /*path*/,
                                         bool /*lastActivation*/) {}

void ZELMPLiteProvider::enableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = true;
}

void ZELMPLiteProvider::disableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = false;
}

void ZELMPLiteProvider::modifyInstance(const CmpiCpp::CmpiContext& /*ctx*/,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiInstance& newInstance,
                                       const char** /*properties*/) {
  _logger.info("modifyInstance()");
  AutoMutex lock(_mutex.get());
  if (!(newInstance.getClassName() == CmpiCpp::CmpiName(kMemberOfCollection))) return;
  CmpiCpp::CmpiObjectPath hostPath(path);
  hostPath.setHost(ZELUtil::getHostName());
  CmpiManagedInstance* member = _collection.getManagedInstance(hostPath);
  if (member == nullptr || !member->visible()) {
    _logger.warn("instance not found");
    return;
  }
  _logger.info("Found ZEL_MPMemberOfCollection instance path in collection");
}

void ZELMPLiteProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& /*path*/,
                                     const CmpiCpp::CmpiName& method,
                                     const CmpiCpp::CmpiArgs& /*in*/,
                                     CmpiCpp::CmpiMethodResult& result) {
  if (!(method == CmpiCpp::CmpiName(kPerformWork))) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND, method.str());
  }
  AutoMutex lock(_mutex.get());
  result.returnData(_backgroundWorker(ctx));
}

int ZELMPLiteProvider::getProviderCode() {
  return 0;
}

}  // namespace ZEL
