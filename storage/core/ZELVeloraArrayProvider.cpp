#include "ZELVeloraArrayProvider.h"

#include "InternalVeloraArrayControllerMRA.h"
#include "ZEL_VLArraySystem.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELPhysloc.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {

const std::string PROVIDER_NAME = "ZELVeloraArray";
const std::string PROVIDER_NAMESPACE = "root/nvt";

namespace {

const char* const kPerformWork = "PerformWork";

// The classes whose instances answer methods of their own ("Identify").
const char* const kMethodClasses[] = {"ZEL_VLDiskDrive", "ZEL_VLStorageVolume",
                                      "ZEL_VLArraySystem"};

bool isMethodClass(const CmpiCpp::CmpiName& className) {
  for (const char* name : kMethodClasses) {
    if (className == CmpiCpp::CmpiName(name)) return true;
  }
  return false;
}

}  // namespace

ZELVeloraArrayProvider::PhyslocSession::PhyslocSession() {
  ZELPhysloc::init(255);
}
ZELVeloraArrayProvider::PhyslocSession::~PhyslocSession() {
  ZELPhysloc::close(255);
}

ZELVeloraArrayProvider::ZELVeloraArrayProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : _collection(logger) {
  ZELUtil::setBroker(broker);
  _logger = logger;
  _indicationsEnabled = false;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  _logger.info("cxtor()");
  _internalVLControllerMRA.reset(internalVeloraArrayControllerMRAFactory(_logger));
  _cmpiManagedInstanceFactory();
}

ZELVeloraArrayProvider::~ZELVeloraArrayProvider() {
  _logger.info("dxtor() unloading provider");
  _internalVLControllerMRA.reset();
}

void ZELVeloraArrayProvider::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                               const CmpiCpp::CmpiObjectPath& ref,
                                               CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.enumInstanceNames(result, ctx, ref);
}

void ZELVeloraArrayProvider::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                           const CmpiCpp::CmpiObjectPath& ref,
                                           const char** properties,
                                           CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.enumInstances(result, ctx, ref, properties);
}

void ZELVeloraArrayProvider::getInstance(const CmpiCpp::CmpiContext& ctx,
                                         const CmpiCpp::CmpiObjectPath& path,
                                         const char** properties,
                                         CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  if (!_collection.getInstance(result, ctx, path, properties)) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
  }
}

const CMPIBroker* ZELVeloraArrayProvider::getBroker() {
  return ZELUtil::getBroker();
}

void ZELVeloraArrayProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

void ZELVeloraArrayProvider::associators(
    const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
    const CmpiCpp::CmpiName& assocClass, const CmpiCpp::CmpiName& resultClass,
    const CmpiCpp::CmpiName& role, const CmpiCpp::CmpiName& resultRole, const char** properties,
    CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.associators(result, ctx, path, assocClass, resultClass, role, resultRole, properties);
}

void ZELVeloraArrayProvider::associatorNames(const CmpiCpp::CmpiContext& ctx,
                                             const CmpiCpp::CmpiObjectPath& path,
                                             const CmpiCpp::CmpiName& assocClass,
                                             const CmpiCpp::CmpiName& resultClass,
                                             const CmpiCpp::CmpiName& role,
                                             const CmpiCpp::CmpiName& resultRole,
                                             CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.associatorNames(result, ctx, path, assocClass, resultClass, role, resultRole);
}

void ZELVeloraArrayProvider::references(const CmpiCpp::CmpiContext& ctx,
                                        const CmpiCpp::CmpiObjectPath& path,
                                        const CmpiCpp::CmpiName& resultClass,
                                        const CmpiCpp::CmpiName& role, const char** properties,
                                        CmpiCpp::CmpiInstanceResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.references(result, ctx, path, resultClass, role, properties);
}

void ZELVeloraArrayProvider::referenceNames(const CmpiCpp::CmpiContext& ctx,
                                            const CmpiCpp::CmpiObjectPath& path,
                                            const CmpiCpp::CmpiName& resultClass,
                                            const CmpiCpp::CmpiName& role,
                                            CmpiCpp::CmpiObjectPathResult& result) {
  AutoMutex lock(_mutex.get());
  _collection.referenceNames(result, ctx, path, resultClass, role);
}

void ZELVeloraArrayProvider::authorizeFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                             const CmpiCpp::CmpiSelectExp& /*filter*/,
                                             const CmpiCpp::CmpiName& /*className*/,
                                             const CmpiCpp::CmpiObjectPath& /*path*/,
                                             const CmpiCpp::CmpiName& /*owner*/) {}

void ZELVeloraArrayProvider::mustPoll(const CmpiCpp::CmpiContext& /*ctx*/,
                                      const CmpiCpp::CmpiSelectExp& /*filter*/,
                                      const CmpiCpp::CmpiName& /*className*/,
                                      const CmpiCpp::CmpiObjectPath& /*path*/) {}

void ZELVeloraArrayProvider::activateFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                            const CmpiCpp::CmpiSelectExp& /*filter*/,
                                            const CmpiCpp::CmpiName& /*className*/,
                                            const CmpiCpp::CmpiObjectPath& /*path*/,
                                            bool /*firstActivation*/) {
  _indicationsEnabled = true;
}

void ZELVeloraArrayProvider::deActivateFilter(const CmpiCpp::CmpiContext& /*ctx*/,
                                              const CmpiCpp::CmpiSelectExp& /*filter*/,
                                              const CmpiCpp::CmpiName& /*className*/,
                                              const CmpiCpp::CmpiObjectPath& /*path*/,
                                              bool /*lastActivation*/) {}

void ZELVeloraArrayProvider::enableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = true;
}

void ZELVeloraArrayProvider::disableIndications(const CmpiCpp::CmpiContext& /*ctx*/) {
  _indicationsEnabled = false;
}

void ZELVeloraArrayProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& path,
                                          const CmpiCpp::CmpiName& method,
                                          const CmpiCpp::CmpiArgs& in,
                                          CmpiCpp::CmpiMethodResult& result) {
  const int rc = method == CmpiCpp::CmpiName(kPerformWork) ? _backgroundWorker(ctx)
                                                           : invokeInstanceMethod(path, method, in);
  result.returnData(rc);
}

int ZELVeloraArrayProvider::invokeInstanceMethod(const CmpiCpp::CmpiObjectPath& path,
                                                 const CmpiCpp::CmpiName& method,
                                                 const CmpiCpp::CmpiArgs& in) {
  const int methodNotFound = CMPI_RC_ERR_METHOD_NOT_FOUND;
  AutoMutex lock(_mutex.get());
  if (!isMethodClass(path.getClassName())) return methodNotFound;
  CmpiManagedInstance* instance = _collection.getManagedInstance(path);
  if (instance == nullptr) return methodNotFound;
  const CmpiCpp::CmpiName className = path.getClassName();
  if (className == CmpiCpp::CmpiName("ZEL_VLArraySystem")) {
    if (auto* arraySystem = dynamic_cast<ZEL_VLArraySystem*>(instance)) {
      return arraySystem->invokeMethod(method, in);
    }
  }
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
}

int ZELVeloraArrayProvider::getProviderCode() {
  return 2;
}

}  // namespace ZEL
