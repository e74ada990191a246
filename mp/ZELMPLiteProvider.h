// ZELMPLiteProvider: the one provider object of the management-processor
// library.
//
// Owns the managed-instance collection of the management-processor model, its
// logger and the one provider lock, held around each collection request, the
// modification of a member-of-collection association and the whole periodic
// work. The constructor opens the EV filter store and runs the discovery.
// Built by the frame at the bottom of its decorator chain.
#pragma once

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "Logger.h"
#include "ProviderMutex.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

#include <atomic>
#include <string>
#include <vector>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZELMPLiteProvider : public CmpiCpp::CmpiInstanceProvider,
                          public CmpiCpp::CmpiAssociationProvider,
                          public CmpiCpp::CmpiIndicationProvider,
                          public CmpiCpp::CmpiMethodProvider {
 public:
  ZELMPLiteProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELMPLiteProvider() override;

  void enumInstanceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                         CmpiCpp::CmpiObjectPathResult& result) override;
  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;

  void modifyInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                      const CmpiCpp::CmpiInstance& newInstance, const char** properties) override;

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
  // Fills the collection with the management-processor model.
  void _cmpiManagedInstanceFactory();
  // One run of "PerformWork"; returns 0.
  int _backgroundWorker(const CmpiCpp::CmpiContext& ctx);

  // The in-memory copy of the EV filter inclusion bits.
  std::vector<bool> _evFilterBits;
  std::atomic<bool> _indicationsEnabled{false};
  bool _heartbeatEnabled = false;
  Logger _logger;
  CmpiManagedInstanceCollection _collection;
  ProviderMutex _mutex;
};

}  // namespace ZEL
