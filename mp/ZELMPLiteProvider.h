// ZELMPLiteProvider: the one provider object of the management-processor library.
//
// Data: the managed-instance collection of the management-processor model (filled once, by
// the discovery its constructor runs), the management-processor data source, the key/value
// store and the in-memory EV filter bits of the member filter, the indication and heartbeat
// switches. Requests are answered from the collection; a get request of the processor
// collection first recomputes the collection status, a modification of a member-of-collection
// association changes that processor's "Included" flag and recomputes it, and "PerformWork"
// runs the periodic work. Ownership: the provider owns the collection, the data source, the
// store and its EV filter session; a construction that fails releases all of them. Thread
// safety: one provider lock (not recursive) is held around each of the seven collection
// requests, the modification and the whole periodic work; the indication switches are
// atomic and written without it. Built by the frame at the bottom of its decorator chain.
#pragma once

#include "CollectionProvider.h"
#include "Logger.h"
#include "MPEVFilterSession.h"
#include "MPMRA.h"
#include "ProviderMutex.h"
#include "ZEL/DataStore.h"

#include <memory>
#include <string>
#include <vector>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZEL_MPCollection;
class ZEL_ManagementProcessor;

class ZELMPLiteProvider : public CollectionProvider {
 public:
  ZELMPLiteProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELMPLiteProvider() override;

  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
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
  // Fills the collection with the management-processor model and brings the member filter's
  // two homes into agreement.
  void _cmpiManagedInstanceFactory();
  // The steps of the discovery.
  void _walkRecords(std::vector<ZEL_ManagementProcessor*>& processors, int& startingStatus,
                    std::string& startingText);
  void _readEVFilter();
  // One run of "PerformWork"; returns 0.
  int _backgroundWorker(const CmpiCpp::CmpiContext& ctx);
  // The held visible collection at `path` (host set to this host); null when there is
  // none, CmpiCpp::CmpiStatus 6 when a held visible instance there is of another class.
  ZEL_MPCollection* _collectionAt(const CmpiCpp::CmpiObjectPath& path);
  // The modification of a held member-of-collection association at `path`.
  void _modifyMember(const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiInstance& newInstance,
                     const char** properties);

  std::unique_ptr<DataStore> _dataStore;
  // The in-memory copy of the EV filter inclusion bits; bit i is processor i + 1's.
  std::vector<bool> _evFilterBits;
  bool _heartbeatEnabled = false;
  Logger _logger;
  ProviderMutex _mutex;
  std::unique_ptr<MPMRA> _dataSource;
  MPEVFilterSession _evFilterSession;
};

}  // namespace ZEL
