// CollectionProvider: what the three providers share — the four CMPI interfaces of one
// provider object, answered from its managed-instance collection.
//
// The seven instance and association requests go to the collection of the same name, result
// first; a get the collection cannot answer ends in the not-found status (6). Each provider says
// how a request is guarded (its lock, its lazy discovery) and may replace single operations.
// The indication operations keep the indications-enabled switch: activateFilter and
// enableIndications set it, disableIndications clears it, deActivateFilter leaves it.
//
// Ownership: the collection owns every managed instance the provider serves and deletes them
// when the provider is destroyed.
#pragma once

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

#include <atomic>
#include <functional>

namespace ZEL {

class CollectionProvider : public CmpiCpp::CmpiInstanceProvider,
                           public CmpiCpp::CmpiAssociationProvider,
                           public CmpiCpp::CmpiIndicationProvider,
                           public CmpiCpp::CmpiMethodProvider {
 public:
  void enumInstanceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                         CmpiCpp::CmpiObjectPathResult& result) override;
  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;

  const CMPIBroker* getBroker() override;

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

 protected:
  // The collection is built on the frame's logger.
  explicit CollectionProvider(Logger& logger);

  // Runs one collection request as the provider guards it (under its lock, after its
  // discovery); exceptions of `request` pass through, the guard released.
  virtual void guardRequest(const CmpiCpp::CmpiContext& ctx,
                            const std::function<void()>& request) = 0;
  // What the four filter operations do before their own work; nothing by default.
  virtual void onFilterRequest(const CmpiCpp::CmpiContext& ctx);

  CmpiManagedInstanceCollection _collection;
  // Written by CIMOM threads, read by the periodic work without a lock.
  std::atomic<bool> _indicationsEnabled{false};
};

}  // namespace ZEL
