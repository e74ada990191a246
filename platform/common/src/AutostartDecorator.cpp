// AutostartDecorator: answers for the auto-start class, forwards everything else.
#include "ZEL/AutostartDecorator.h"

#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiStatus.h"

#include <utility>

namespace ZEL {

// The public constructor hands the instance to a unique_ptr parameter before anything else
// runs, so it is deleted whatever throws afterwards (the base's constructor included).
AutostartDecorator::AutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                                       CmpiManagedInstance* autoStart, CreationCallback create)
    : AutostartDecorator(broker, logger, std::unique_ptr<CmpiManagedInstance>(autoStart), create) {}

AutostartDecorator::AutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                                       std::unique_ptr<CmpiManagedInstance> autoStart,
                                       CreationCallback create)
    : ProviderDecorator(broker, logger, "AutostartDecorator"), _autoStart(std::move(autoStart)) {
  // The request methods below dereference _autoStart without a test, so a null pointer has to end
  // construction here.
  if (_autoStart == nullptr) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_FAILED, "no auto-start instance was given");
  }
  // Comes after the check, so create is not handed on when there is no instance to answer with.
  attach(create, logger);
}

AutostartDecorator::~AutostartDecorator() = default;

// Compares the class and the namespace but not the keys. A path with other keys of the same class
// therefore still counts as a match here, while the same class in another namespace is forwarded.
bool AutostartDecorator::isAutoStartClass(const CmpiCpp::CmpiObjectPath& path) const {
  if (path.getClassName() != _autoStart->getClassName()) return false;
  return path.getNameSpace() == _autoStart->getPath().getNameSpace();
}

void AutostartDecorator::enumInstanceNames(const CmpiCpp::CmpiContext& ctx,
                                           const CmpiCpp::CmpiObjectPath& ref,
                                           CmpiCpp::CmpiObjectPathResult& result) {
  if (!isAutoStartClass(ref)) {
    // The base answers alone in this case: the auto-start instance is not added to what it
    // returns.
    ProviderDecorator::enumInstanceNames(ctx, ref, result);
    return;
  }
  result.returnObjectPath(_autoStart->getPath());
}

void AutostartDecorator::enumInstances(const CmpiCpp::CmpiContext& ctx,
                                       const CmpiCpp::CmpiObjectPath& ref, const char** properties,
                                       CmpiCpp::CmpiInstanceResult& result) {
  if (!isAutoStartClass(ref)) {
    ProviderDecorator::enumInstances(ctx, ref, properties, result);
    return;
  }
  // The whole instance is returned; the properties list matters just for forwarded requests.
  result.returnInstance(_autoStart->getInstance());
}

void AutostartDecorator::getInstance(const CmpiCpp::CmpiContext& ctx,
                                     const CmpiCpp::CmpiObjectPath& path, const char** properties,
                                     CmpiCpp::CmpiInstanceResult& result) {
  if (!isAutoStartClass(path)) {
    ProviderDecorator::getInstance(ctx, path, properties, result);
    return;
  }
  // The class and namespace already match, so this tells apart the keys. A mismatch is answered
  // with not found and is not forwarded, because this object answers for the class by itself.
  if (path != _autoStart->getPath()) {
    throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "no auto-start instance at " + path.str());
  }
  result.returnInstance(_autoStart->getInstance());
}

}  // namespace ZEL
