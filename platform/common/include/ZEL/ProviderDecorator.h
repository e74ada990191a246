// ProviderDecorator: the shared base of the provider decorators (logging, auto-start,
// performance monitor).
//
// A decorator is a complete provider of all four interfaces. Its constructor builds the
// provider it wraps through a creation callback and keeps it; every request, and
// getProviderCode, cleanup and getBroker, goes on to that inner provider. A request for an
// interface the inner provider does not implement ends in
// CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED). Exceptions from the inner provider pass through
// unchanged. A subclass sees each request on its way through handle(), where it can log or
// time it, and may answer some requests itself by overriding the operation.
//
// Data: a copy of the broker handle (never a reference to the caller's CmpiBroker, which
// lives for one call only), a copy of the logger, and the inner provider.
//
// Ownership: the decorator owns its inner provider. Nothing in the chain deletes anything
// while the chain is in use: cleanup is forwarded and deletes nothing. Deleting a decorator
// deletes its inner provider, so deleting the outermost object deletes the whole chain. The
// frame never does that; whoever does (a test) must make sure that no request is running.
#pragma once

#include "ZEL/CreationCallback.h"

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"

#include "Logger.h"

#include <functional>
#include <memory>
#include <string>

namespace ZEL {

class ProviderDecorator : public CmpiCpp::CmpiInstanceProvider,
                          public CmpiCpp::CmpiAssociationProvider,
                          public CmpiCpp::CmpiIndicationProvider,
                          public CmpiCpp::CmpiMethodProvider {
 public:
  ~ProviderDecorator() override;

  int getProviderCode() override;
  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;
  const CMPIBroker* getBroker() override;

  void enumInstanceNames(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                         CmpiCpp::CmpiObjectPathResult& result) override;
  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void createInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                      const CmpiCpp::CmpiInstance& newInstance,
                      CmpiCpp::CmpiObjectPathResult& result) override;
  void modifyInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                      const CmpiCpp::CmpiInstance& newInstance, const char** properties) override;
  void deleteInstance(const CmpiCpp::CmpiContext& ctx,
                      const CmpiCpp::CmpiObjectPath& path) override;
  void execQuery(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                 const std::string& query, const std::string& language,
                 CmpiCpp::CmpiInstanceResult& result) override;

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

  // The provider this decorator wraps (never null once constructed).
  CmpiCpp::CmpiProvider* getInnerProvider() const { return _inner.get(); }

 protected:
  // What a request is about, for handle(): the operation's name ("getInstance"), the path
  // the request names (null when it names none) and a name that completes it (the method
  // of invokeMethod, the class of the indication operations; empty otherwise).
  struct Request {
    const char* operation;
    const CmpiCpp::CmpiObjectPath* path;
    const CmpiCpp::CmpiName* name;

    // "<path> <name>", leaving out what the request does not have.
    std::string subject() const;
  };

  // Copies the broker handle and the logger, appending ":" and `className` to its log
  // source. The subclass then calls attach().
  ProviderDecorator(const CmpiCpp::CmpiBroker& broker, const Logger& logger, const char* className);

  // Builds the inner provider with `create` (given the broker copy and `logger`) and keeps
  // it. Throws CmpiStatus(CMPI_RC_ERR_FAILED) when the callback returns null.
  void attach(CreationCallback create, Logger& logger);

  // Runs one request: the default just calls `forward`, which sends the request on to the
  // inner provider. Exceptions of `forward` must leave unchanged.
  virtual void handle(const Request& request, const std::function<void()>& forward);

  const CmpiCpp::CmpiBroker& broker() const { return _broker; }
  const Logger& logger() const { return _logger; }

 private:
  CmpiCpp::CmpiInstanceProvider& instanceProvider() const;
  CmpiCpp::CmpiAssociationProvider& associationProvider() const;
  CmpiCpp::CmpiIndicationProvider& indicationProvider() const;
  CmpiCpp::CmpiMethodProvider& methodProvider() const;

  CmpiCpp::CmpiBroker _broker;
  Logger _logger;
  std::unique_ptr<CmpiCpp::CmpiProvider> _inner;
  CmpiCpp::CmpiInstanceProvider* _instance = nullptr;
  CmpiCpp::CmpiAssociationProvider* _association = nullptr;
  CmpiCpp::CmpiIndicationProvider* _indication = nullptr;
  CmpiCpp::CmpiMethodProvider* _method = nullptr;
};

}  // namespace ZEL
