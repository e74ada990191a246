// AutostartDecorator: holds the library's auto-start instance and answers for its class.
//
// The auto-start instance describes the provider's periodic work ("PerformWork", its
// namespace, poll interval and stagger) to the CIMOM. It is not in the provider's
// collection, so this decorator answers enumInstanceNames, enumInstances and getInstance
// for the instance's class (CIM-name equality of the class, and the namespace of the
// request must equal the instance's) from the instance itself; a getInstance of that class
// with any other path ends in CmpiStatus(CMPI_RC_ERR_NOT_FOUND). Every other request goes on
// to the provider built by the creation callback (see ProviderDecorator for forwarding).
//
// Ownership: the decorator owns the auto-start instance from the moment its constructor is
// entered, also when the callback then throws or returns null (the instance is deleted
// before the exception leaves). It owns its inner provider as every decorator does. A null
// auto-start instance makes the constructor throw CmpiStatus(CMPI_RC_ERR_FAILED) before the
// callback is called.
#pragma once

#include "ZEL/CreationCallback.h"
#include "ZEL/ProviderDecorator.h"

#include <memory>

namespace ZEL {

class CmpiManagedInstance;

class AutostartDecorator : public ProviderDecorator {
 public:
  AutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                     CmpiManagedInstance* autoStart, CreationCallback create);
  ~AutostartDecorator() override;

  void enumInstanceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                         CmpiCpp::CmpiObjectPathResult& result) override;
  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;

  CmpiManagedInstance* getAutoStartInstance() const { return _autoStart.get(); }

 private:
  AutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger,
                     std::unique_ptr<CmpiManagedInstance> autoStart, CreationCallback create);

  // Whether `path` names the auto-start instance's class in its namespace.
  bool isAutoStartClass(const CmpiCpp::CmpiObjectPath& path) const;

  std::unique_ptr<CmpiManagedInstance> _autoStart;
};

}  // namespace ZEL
