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
    : CollectionProvider(logger) {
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

void ZELBaseServerProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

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

void ZELBaseServerProvider::guardRequest(const CmpiCpp::CmpiContext& ctx,
                                         const std::function<void()>& request) {
  ensureDiscovered(ctx);
  request();
}

void ZELBaseServerProvider::onFilterRequest(const CmpiCpp::CmpiContext& ctx) {
  ensureDiscovered(ctx);
}

}  // namespace ZEL
