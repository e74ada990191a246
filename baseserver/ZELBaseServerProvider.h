// ZELBaseServerProvider: the one provider object of the base-server library.
//
// Owns the managed-instance collection of the base-server model, which a lazy
// discovery fills on the first request that finds it empty, its logger and
// three locks (discovery, queued test indication, posted statuses), each taken
// alone. Requests are answered from the collection; "PerformWork" runs the
// periodic worker. Built by the frame at the bottom of its decorator chain.
#pragma once

#include "CollectionProvider.h"
#include "Logger.h"
#include "ProviderMutex.h"

#include <atomic>
#include <map>
#include <string>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZELBaseServerProvider : public CollectionProvider {
 public:
  ZELBaseServerProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELBaseServerProvider() override;

  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;
  void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                    const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                    CmpiCpp::CmpiMethodResult& result) override;
  int getProviderCode() override;

 protected:
  void guardRequest(const CmpiCpp::CmpiContext& ctx, const std::function<void()>& request) override;
  void onFilterRequest(const CmpiCpp::CmpiContext& ctx) override;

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
  std::atomic<bool> _heartbeatEnabled{false};
  // Latest status posted per reporting class name, in byte order of the name.
  std::map<std::string, unsigned short> _postedStatus;
  ProviderMutex _statusMutex;
};

}  // namespace ZEL
