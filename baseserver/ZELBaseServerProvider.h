// ZELBaseServerProvider: the one provider object of the base-server library.
//
// Owns the managed-instance collection of the base-server model, which a lazy
// discovery fills on the first request that finds it empty, its logger and
// three locks (discovery, queued test indication, posted statuses), each taken
// alone. Requests are answered from the collection; "PerformWork" runs the
// periodic worker. Built by the frame at the bottom of its decorator chain.
#pragma once

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "Logger.h"
#include "ProviderMutex.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

#include <atomic>
#include <map>
#include <string>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZELBaseServerProvider : public CmpiCpp::CmpiInstanceProvider,
                              public CmpiCpp::CmpiAssociationProvider,
                              public CmpiCpp::CmpiIndicationProvider,
                              public CmpiCpp::CmpiMethodProvider {
 public:
  ZELBaseServerProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELBaseServerProvider() override;

  void enumInstanceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                         CmpiCpp::CmpiObjectPathResult& result) override;
  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;

  const CMPIBroker* getBroker() override;
  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;

  void associators(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const CmpiCpp::CmpiName& assocClass, const CmpiCpp::CmpiName& resultClass,
                   const CmpiCpp::CmpiName& role, const CmpiCpp::CmpiName& resultRole,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void associatorNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                       const CmpiCpp::CmpiName& assocClass, const CmpiCpp::CmpiName& resultClass,
                       const CmpiCpp::CmpiName& role, const CmpiCpp::CmpiName& resultRole,
                       CmpiCpp::CmpiObjectPathResult& result) override;
  void references(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                  const CmpiCpp::CmpiName& resultClass, const CmpiCpp::CmpiName& role,
                  const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void referenceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                      const CmpiCpp::CmpiName& resultClass, const CmpiCpp::CmpiName& role,
                      CmpiCpp::CmpiObjectPathResult& result) override;

  void authorizeFilter(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiSelectExp& filter,
                       const CmpiCpp::CmpiName& className, const CmpiCpp::CmpiObjectPath& path,
                       const CmpiCpp::CmpiName& owner) override;
  void mustPoll(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiSelectExp& filter,
                const CmpiCpp::CmpiName& className, const CmpiCpp::CmpiObjectPath& path) override;
  void activateFilter(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiSelectExp& filter,
                      const CmpiCpp::CmpiName& className, const CmpiCpp::CmpiObjectPath& path,
                      bool firstActivation) override;
  void deActivateFilter(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiSelectExp& filter,
                        const CmpiCpp::CmpiName& className, const CmpiCpp::CmpiObjectPath& path,
                        bool lastActivation) override;
  void enableIndications(const CmpiCpp::CmpiContext& ctx) override;
  void disableIndications(const CmpiCpp::CmpiContext& ctx) override;

  void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                    const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                    CmpiCpp::CmpiMethodResult& result) override;

  int getProviderCode() override;

 private:
  // Runs the discovery when the collection is empty, under the discovery lock.
  void ensureDiscovered(const CmpiCpp::CmpiContext& ctx);
  // Fills the collection with the base-server model.
  void _cmpiManagedInstanceFactory(const CmpiCpp::CmpiContext& ctx);
  // One run of "PerformWork"; returns 0.
  int _backgroundWorker(const CmpiCpp::CmpiContext& ctx);

  ProviderMutex _testIndicationMutex;
  ProviderMutex _discoveryMutex;
  Logger _logger;
  CmpiManagedInstanceCollection _collection;
  std::atomic<bool> _indicationsEnabled{false};
  std::atomic<bool> _heartbeatEnabled{false};
  // Latest status posted per reporting class name, in byte order of the name.
  std::map<std::string, unsigned short> _postedStatus;
  ProviderMutex _statusMutex;
};

}  // namespace ZEL
