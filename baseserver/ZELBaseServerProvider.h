// ZELBaseServerProvider: the one provider object of the base-server library.
//
// Serves the base-server model (computer system, operating system, chassis, the provider
// bundle's software identity, the system firmware images and their six associations) from its
// managed-instance collection, which a lazy discovery fills on the first request that finds it
// empty. Get and enumerate requests of "ZEL_ComputerSystem" pass through the result decorator
// that adds the consolidated status of the statuses the other providers posted; associator and
// reference requests never do. Methods: "PerformWork" (the periodic worker, which sends the
// start, heartbeat, shutdown-cause, self-test and test alerts), "PostStatus" (the statuses of
// the other providers) and "SendTestIndication" (one test alert queued for the next run). At
// construction it writes the host name into the management processor. Built by the frame at
// the bottom of its decorator chain.
//
// Ownership: the collection owns every managed instance; the provider owns the computer-system
// data source from its first discovery (the computer system holds it without owning it), its
// logger and its locks.
//
// Thread safety: CIMOM threads call in concurrently. Three locks:
// - the collection lock (_discoveryMutex) around the empty-collection test, the discovery and
//   every request on the collection, which is not thread-safe by itself. It is recursive: an
//   associators request whose far end is a computer system the collection does not hold (the
//   computer-system library was missing) comes back to this provider as a get up-call on the
//   same thread;
// - the status lock around the table of posted statuses: a post, and the snapshot a get or
//   enumerate of the computer system takes before (not during) its collection call;
// - the test-indication lock around the queued test event.
// The status and test-indication locks are held only over short steps that wait for no other
// lock, so no two threads can wait for each other. The flags are atomic; the self-test lists
// are written by the discovery run that creates the model and read by the worker after its
// own pass through the collection lock.
#pragma once

#include "CollectionProvider.h"
#include "ComputerSystemMRA.h"
#include "ComputerSystemMRADataObject.h"
#include "Logger.h"
#include "ProviderMutex.h"

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ZEL {

extern const std::string PROVIDER_NAME;
extern const std::string PROVIDER_NAMESPACE;

class ZELBaseServerProvider : public CollectionProvider {
 public:
  // "PostStatus" keeps at most this many class names; a post of a new name beyond them is
  // refused (status 4) and the stored statuses stay as they are.
  static constexpr std::size_t kMaxPostedClasses = 32;
  // Longest class name "PostStatus" accepts; a longer one is refused (status 4).
  static constexpr std::size_t kMaxClassNameLength = 256;

  ZELBaseServerProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELBaseServerProvider() override;

  void enumInstances(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& ref,
                     const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void getInstance(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                   const char** properties, CmpiCpp::CmpiInstanceResult& result) override;
  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;
  void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                    const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                    CmpiCpp::CmpiMethodResult& result) override;
  int getProviderCode() override;

 protected:
  void guardRequest(const CmpiCpp::CmpiContext& ctx, const std::function<void()>& request) override;
  void onFilterRequest(const CmpiCpp::CmpiContext& ctx) override;

 private:
  // Runs the discovery when the collection is empty, under the collection lock.
  void ensureDiscovered(const CmpiCpp::CmpiContext& ctx);
  // Fills the collection with the base-server model (the caller holds the collection lock).
  void _cmpiManagedInstanceFactory(const CmpiCpp::CmpiContext& ctx);
  // The hypervisor's caption and last start time, from its software identity in "root/cimv2".
  void refreshHypervisorIdentity(const CmpiCpp::CmpiContext& ctx);
  // Stores the hypervisor identity into the record the instances will copy.
  void storeHypervisorIdentity(ComputerSystemMRADataObject& record);
  // The computer system, operating system, chassis, software identity and their associations
  // from the first computer-system record.
  void createComputerSystemModel(ComputerSystemMRADataObject& record);
  void readPendingAlerts(const ComputerSystemMRADataObject& record);
  // One firmware instance and its two associations per system-firmware record.
  void createFirmwareModel();
  // Writes the host name into the management processor.
  void pushHostNameToMP();

  // One run of "PerformWork"; returns 0.
  int _backgroundWorker(const CmpiCpp::CmpiContext& ctx);
  void sendPendingAlerts(const CmpiCpp::CmpiContext& ctx);
  void postStatus(const CmpiCpp::CmpiArgs& in, CmpiCpp::CmpiMethodResult& result);
  void sendTestIndication(const CmpiCpp::CmpiArgs& in, CmpiCpp::CmpiMethodResult& result);
  // The test event the in-arguments name; throws CmpiStatus 4 when they name none.
  unsigned int testEventOf(const CmpiCpp::CmpiArgs& in) const;

  // The consolidated status arrays of the posted statuses as they stand.
  struct StatusSnapshot;
  StatusSnapshot statusSnapshot();

  ProviderMutex _testIndicationMutex;
  std::recursive_mutex _discoveryMutex;
  Logger _logger;
  std::atomic<bool> _startIndicationSent{false};
  std::atomic<bool> _stopIndicationSent{false};
  std::atomic<bool> _heartbeatEnabled{false};
  int _queuedTestIndication = 0;
  std::atomic<int> _shutdownCause{0};
  std::atomic<bool> _postErrOccurred{false};
  std::vector<unsigned char> _postErrorCodes;
  std::vector<std::string> _postErrorMessages;
  const long _timeOfLastStateChange = 0;
  // Latest status posted per reporting class name, in byte order of the name.
  std::map<std::string, unsigned short> _postedStatus;
  ProviderMutex _statusMutex;
  std::string _hypervisorCaption;
  std::string _hypervisorLastStartTime;
  std::unique_ptr<ComputerSystemMRA> _computerSystemMRA;
};

}  // namespace ZEL
