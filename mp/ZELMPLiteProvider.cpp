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
    : CollectionProvider(logger), _logger(logger) {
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

void ZELMPLiteProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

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

void ZELMPLiteProvider::guardRequest(const CmpiCpp::CmpiContext& /*ctx*/,
                                     const std::function<void()>& request) {
  AutoMutex lock(_mutex.get());
  request();
}

}  // namespace ZEL
