// ZELMPLiteProvider: the one provider object of the management-processor
// library.
//
// Owns the managed-instance collection of the management-processor model, its
// logger and the one provider lock, held around each collection request, the
// modification of a member-of-collection association and the whole periodic
// work. The constructor opens the EV filter store and runs the discovery.
// Built by the frame at the bottom of its decorator chain.
#pragma once

#include "CollectionProvider.h"
#include "Logger.h"
#include "ProviderMutex.h"

#include <atomic>
#include <string>
#include <vector>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZELMPLiteProvider : public CollectionProvider {
 public:
  ZELMPLiteProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELMPLiteProvider() override;

  void modifyInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                      const CmpiCpp::CmpiInstance& newInstance, const char** properties) override;
  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;
  void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                    const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                    CmpiCpp::CmpiMethodResult& result) override;
  int getProviderCode() override;

 protected:
  void guardRequest(const CmpiCpp::CmpiContext& ctx, const std::function<void()>& request) override;

 private:
  // Fills the collection with the management-processor model.
  void _cmpiManagedInstanceFactory();
  // One run of "PerformWork"; returns 0.
  int _backgroundWorker(const CmpiCpp::CmpiContext& ctx);

  // The in-memory copy of the EV filter inclusion bits.
  std::vector<bool> _evFilterBits;
  bool _heartbeatEnabled = false;
  Logger _logger;
  ProviderMutex _mutex;
};

}  // namespace ZEL
