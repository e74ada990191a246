/*
 * Sets up the storage provider and routes its method calls. Construction creates the controller
 * source and runs the discovery, so the collection is filled before the first call arrives. A call
 * to "PerformWork" goes to the periodic worker, which takes the provider lock itself for the part
 * that needs it; other calls are looked up in the collection and answered by the held instance
 * under that same lock. Requests passed to guardRequest share the lock too.
 */
#include "core/ZELVeloraArrayProvider.h"

#include "InternalVeloraArrayControllerMRA.h"
#include "controller/ZEL_VLArraySystem.h"
#include "disks/ZEL_VLDiskDrive.h"
#include "volumes/ZEL_VLStorageVolume.h"

#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiStatus.h"
#include "ZEL/AutoMutex.h"
#include "ZEL/ZELPhysloc.h"
#include "ZEL/ZELUtil.h"
#include "core/base/StorageNamespace.h"

namespace ZEL {

const std::string PROVIDER_NAME = "ZELVeloraArray";
const std::string PROVIDER_NAMESPACE = kStorageNamespace;

namespace {

const char* const kPerformWork = "PerformWork";

// The classes whose instances answer methods of their own ("Identify").
const char* const kMethodClasses[] = {"ZEL_VLDiskDrive", "ZEL_VLStorageVolume",
                                      "ZEL_VLArraySystem"};

// Checked before the collection is searched, so a path of another class is turned down without a
// look-up.
bool isMethodClass(const CmpiCpp::CmpiName& className) {
  for (const char* name : kMethodClasses) {
    if (className == CmpiCpp::CmpiName(name)) return true;
  }
  return false;
}

}  // namespace

// Ties ZELPhysloc to this object's lifetime: the constructor opens it and the destructor closes it
// with the same argument, 255, so the two values change together.
ZELVeloraArrayProvider::PhyslocSession::PhyslocSession() {
  ZELPhysloc::init(255);
}
ZELVeloraArrayProvider::PhyslocSession::~PhyslocSession() {
  ZELPhysloc::close(255);
}

// The order matters: discovery comes last because it asks ZELUtil for the computer system path and
// reads its controllers from _internalVLControllerMRA. Indications start disabled, and the worker
// needs both switches on, so no heartbeat is sent at first even when the heartbeat setting is on.
ZELVeloraArrayProvider::ZELVeloraArrayProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger)
    : CollectionProvider(logger) {
  ZELUtil::setBroker(broker);
  _logger = logger;
  _indicationsEnabled = false;
  _heartbeatEnabled = ZELUtil::HeartBeatIndicationsEnabled();
  _logger.info("cxtor()");
  _internalVLControllerMRA.reset(internalVeloraArrayControllerMRAFactory(_logger));
  _cmpiManagedInstanceFactory();
}

// Frees the controller source in the body, ahead of the destructors of the remaining members and
// the base class.
ZELVeloraArrayProvider::~ZELVeloraArrayProvider() {
  _logger.info("dxtor() unloading provider");
  _internalVLControllerMRA.reset();
}

void ZELVeloraArrayProvider::cleanup(const CmpiCpp::CmpiContext& /*ctx*/, bool /*terminating*/) {}

// "PerformWork" is matched by method name alone, whatever object the path names. If the called
// method throws, no return value is set.
void ZELVeloraArrayProvider::invokeMethod(const CmpiCpp::CmpiContext& ctx,
                                          const CmpiCpp::CmpiObjectPath& path,
                                          const CmpiCpp::CmpiName& method,
                                          const CmpiCpp::CmpiArgs& in,
                                          CmpiCpp::CmpiMethodResult& result) {
  const int rc = method == CmpiCpp::CmpiName(kPerformWork) ? _backgroundWorker(ctx)
                                                           : invokeInstanceMethod(path, method, in);
  result.returnData(rc);
}

// An unsuitable class or an instance that is not held gives CMPI_RC_ERR_METHOD_NOT_FOUND as the
// method's return value, not as an exception. The lock is held until the instance's own method
// returns, so a worker run cannot delete that instance meanwhile.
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
  if (className == CmpiCpp::CmpiName(ZEL_VLDiskDrive::kClassName)) {
    if (auto* diskDrive = dynamic_cast<ZEL_VLDiskDrive*>(instance)) {
      return diskDrive->invokeMethod(method, in);
    }
  }
  if (className == CmpiCpp::CmpiName(ZEL_VLStorageVolume::kClassName)) {
    if (auto* volume = dynamic_cast<ZEL_VLStorageVolume*>(instance)) {
      return volume->invokeMethod(method, in);
    }
  }
  // A held instance whose C++ type does not fit its class name ends here, as a thrown status
  // instead of a return value.
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND);
}

int ZELVeloraArrayProvider::getProviderCode() {
  return 2;
}

// The worker holds this lock while it changes the collection, so a request sees the state before
// or after those changes, not one in between. The lock is released even if the request throws.
void ZELVeloraArrayProvider::guardRequest(const CmpiCpp::CmpiContext& /*ctx*/,
                                          const std::function<void()>& request) {
  AutoMutex lock(_mutex.get());
  request();
}

}  // namespace ZEL
