// ZELVeloraArrayProvider: the one provider object of the storage library.
//
// Owns the managed-instance collection holding every CIM instance the library
// serves, its logger and the provider lock. The instance and association
// requests are answered from the collection under the lock; the indication
// operations set the switch the periodic worker reads; "PerformWork" runs the
// worker, and every other method goes to the managed instance the path names.
// Built by the frame at the bottom of its decorator chain; the initial
// discovery runs in the constructor.
#pragma once

#include "CollectionProvider.h"
#include "Logger.h"
#include "ProviderMutex.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class InternalVeloraArrayControllerMRA;
class VeloraArrayController;
class VeloraArrayEnclosure;
class VeloraArrayLogicalDisk;
class VeloraArrayPhysicalDisk;

namespace ZEL {

class PendingInstances;
class ZEL_VLArrayController;
class ZEL_VLArraySystem;
class ZEL_VLISASSCSIProtocolEndpoint;
class ZEL_VLPhysicalPackage;
class ZEL_VLSCSIProtocolController;
struct ControllerChangeLists;
struct DiskPathRecord;
struct DriveCagePathRecord;
struct StoragePoolRecord;
struct WorkerChanges;

extern const std::string PROVIDER_NAME;
// The namespace of every storage class (kStorageNamespace).
extern const std::string PROVIDER_NAMESPACE;

class ZELVeloraArrayProvider : public CollectionProvider {
 public:
  ZELVeloraArrayProvider(const CmpiCpp::CmpiBroker& broker, Logger& logger);
  ~ZELVeloraArrayProvider() override;

  void cleanup(const CmpiCpp::CmpiContext& ctx, bool terminating) override;
  void invokeMethod(const CmpiCpp::CmpiContext& ctx, const CmpiCpp::CmpiObjectPath& path,
                    const CmpiCpp::CmpiName& method, const CmpiCpp::CmpiArgs& in,
                    CmpiCpp::CmpiMethodResult& result) override;
  int getProviderCode() override;

 protected:
  void guardRequest(const CmpiCpp::CmpiContext& ctx, const std::function<void()>& request) override;

 private:
  // ZELPhysloc::init(255) for the provider's life, closed also when the
  // constructor throws after it.
  class PhyslocSession {
   public:
    PhyslocSession();
    ~PhyslocSession();
    PhyslocSession(const PhyslocSession&) = delete;
    PhyslocSession& operator=(const PhyslocSession&) = delete;
  };

  // Fills the collection with every instance of the controllers' model.
  void _cmpiManagedInstanceFactory();
  // Stores a controller's last snapshots and consumed counters.
  void _storeBaselines(VeloraArrayController* controller);
  // The discovery's enclosure and disk steps for one controller: the instances of its last
  // polled enclosures, then of its last polled disks (linked to the enclosures' drive cages
  // and to `initiatorEndpoints`, the controller's initiator endpoints, the data disks to the
  // array pool of `storagePools`, the controller's pools), handed to the collection once all
  // are made; the spare and data disks' records go to `spareDiskPaths` and
  // `nonSpareDiskPaths`.
  void _discoverEnclosuresAndDisks(
      int controllerNumber, VeloraArrayController* controller, ZEL_VLArraySystem* arraySystem,
      ZEL_VLPhysicalPackage* package,
      const std::vector<ZEL_VLISASSCSIProtocolEndpoint*>& initiatorEndpoints,
      const std::vector<StoragePoolRecord>& storagePools,
      std::vector<DiskPathRecord>& spareDiskPaths, std::vector<DiskPathRecord>& nonSpareDiskPaths);
  // The discovery's logical-drive step for one controller, after its disks: the instances
  // of its last polled logical drives, handed to the collection once all are made, then
  // the association of each cache pair.
  void _discoverLogicalDisks(int controllerNumber, VeloraArrayController* controller,
                             ZEL_VLArraySystem* arraySystem,
                             ZEL_VLSCSIProtocolController* scsiController,
                             const std::vector<StoragePoolRecord>& storagePools,
                             const std::vector<DiskPathRecord>& spareDiskPaths,
                             const std::vector<DiskPathRecord>& nonSpareDiskPaths);
  // Makes the instances of every enclosure of `enclosures` of controller `controllerNumber`,
  // in list order, into `managedInstances` (EnclosureFamily), linked to the controller's
  // array system and physical package; the drive cages' records go to `driveCagePaths`.
  // Touches neither the collection nor anything made before.
  void _createAllEnclosureInstances(int controllerNumber, VeloraArrayController* controller,
                                    ZEL_VLArraySystem* arraySystem, ZEL_VLPhysicalPackage* package,
                                    std::vector<VeloraArrayEnclosure> enclosures,
                                    std::vector<DriveCagePathRecord>& driveCagePaths,
                                    PendingInstances& managedInstances);
  // Makes the instances of every disk of `disks` of controller `controllerNumber`, in list
  // order, into `managedInstances` (DiskFamily): each path's SAS target side with its
  // logical-unit paths to the matching `initiatorEndpoints`, a data disk's link to the array
  // pool of `storagePools` (the controller's pools), and the package's links to the cages of
  // `driveCagePaths`; records the spare and data disks' paths. Touches neither the
  // collection nor anything made before.
  void _createAllPhysicalDiskInstances(
      int controllerNumber, VeloraArrayController* controller,
      std::vector<VeloraArrayPhysicalDisk> disks, ZEL_VLArraySystem* arraySystem,
      std::vector<DriveCagePathRecord> driveCagePaths,
      std::vector<ZEL_VLISASSCSIProtocolEndpoint*> initiatorEndpoints,
      const std::vector<StoragePoolRecord>& storagePools,
      std::vector<DiskPathRecord>& spareDiskPaths, std::vector<DiskPathRecord>& nonSpareDiskPaths,
      PendingInstances& managedInstances);
  // Makes the instances of every logical drive of `drives` of controller `controllerNumber`,
  // in list order, into `managedInstances` (VolumeFamily), linked to the controller's array
  // system, SCSI protocol controller and pools and to the recorded disks' extents. Touches
  // neither the collection nor anything made before.
  void _createAllLogicalDiskInstances(int controllerNumber, VeloraArrayController* controller,
                                      std::vector<VeloraArrayLogicalDisk> drives,
                                      ZEL_VLArraySystem* arraySystem,
                                      ZEL_VLSCSIProtocolController* scsiController,
                                      std::vector<StoragePoolRecord> storagePools,
                                      std::vector<DiskPathRecord> spareDiskPaths,
                                      std::vector<DiskPathRecord> nonSpareDiskPaths,
                                      PendingInstances& managedInstances);
  // One run of "PerformWork"; returns 0. It reads the indications and heartbeat switches
  // once, at its start, and hands that value of the indications switch to every step below.
  int _backgroundWorker(const CmpiCpp::CmpiContext& context);
  // The worker's controller passes, one per array controller in collection order (under
  // the provider lock).
  void _controllerPasses(const CmpiCpp::CmpiContext& context, bool indicationsEnabled);
  // One controller's pass; `storagePools` are its pools, each logged "found storage pool".
  void _controllerPass(ZEL_VLArrayController& controller, const CmpiCpp::CmpiContext& context,
                       bool indicationsEnabled, const std::vector<StoragePoolRecord>& storagePools,
                       ControllerChangeLists& lists, WorkerChanges& changes);
  // A pass's creation step: lists the removed enclosures', disks' and logical drives'
  // instances and makes the new ones', the drives' linked to `storagePools`, the
  // controller's pools.
  void _createAndRemove(const ZEL_VLArrayController& controller, const ControllerChangeLists& lists,
                        const std::vector<StoragePoolRecord>& storagePools, WorkerChanges& changes);
  // A pass's path step: the SAS target side of the first path each held disk of
  // `lists.pathChangedPhysicalDisks` gained since the previous poll.
  void _createGainedPaths(const ZEL_VLArrayController& controller,
                          const ControllerChangeLists& lists, WorkerChanges& changes);
  // A pass's logical-drive step: lists the removed drives' volumes, settings and redundancy
  // sets in `instancesToRemove` and makes the new drives' instances into `created`, linked
  // to the current disks' records.
  void _createAndRemoveLogicalDisks(int controllerNumber, VeloraArrayController* controller,
                                    const ControllerChangeLists& lists,
                                    ZEL_VLArraySystem* arraySystem,
                                    const std::vector<StoragePoolRecord>& storagePools,
                                    const std::vector<DiskPathRecord>& spareDiskPaths,
                                    const std::vector<DiskPathRecord>& nonSpareDiskPaths,
                                    std::vector<CmpiCpp::CmpiObjectPath>& instancesToRemove,
                                    PendingInstances& created);
  // The storage pools held by the collection by controller number, each controller's in
  // collection order: one look-up for all passes of a run.
  std::map<int, std::vector<StoragePoolRecord>> _storagePoolsByController();
  // The membership step of a pass: for each current logical drive of `lists`, the links of
  // the disks that joined or left it and of its spares, listed in `changes`.
  void _changeMemberships(const ZEL_VLArrayController& controller,
                          const ControllerChangeLists& lists,
                          const std::vector<StoragePoolRecord>& storagePools,
                          WorkerChanges& changes);
  // The membership step of the `j`-th (from 0) current logical drive, `drive`.
  void _changeMembership(const ZEL_VLArrayController& controller,
                         const ControllerChangeLists& lists,
                         const std::vector<StoragePoolRecord>& storagePools, int j,
                         const VeloraArrayLogicalDisk& drive, WorkerChanges& changes);
  // The association derivation: the associations that lose an end in this run, or whose
  // relation a membership change ended; the collection before any change.
  std::vector<CmpiCpp::CmpiObjectPath> _associationsToRemove(const WorkerChanges& changes);
  // After the passes: deletes the listed instances with every association that names them,
  // then hands the made instances to the collection.
  void _applyChanges(WorkerChanges& changes);
  // Deletes every instance of each path in order, logging the path's index.
  void _deleteInstances(const std::vector<CmpiCpp::CmpiObjectPath>& paths);
  void _logChangeListSizes(const ControllerChangeLists& lists);
  // The consolidated storage status instances, built under the lock; posted after it is
  // released.
  std::vector<CmpiCpp::CmpiInstance> _consolidatedStatus();
  void _postConsolidatedStatus(const CmpiCpp::CmpiContext& context,
                               const std::vector<CmpiCpp::CmpiInstance>& statuses);
  // Lets every array system recompute its status, then the consolidated collection (with
  // the array systems in collection order) and every redundancy set (under the provider
  // lock).
  void _recomputeStatus(const CmpiCpp::CmpiContext& context, bool indicationsEnabled);
  // The hypervisor's views of one controller in "root/cimv2" (ViewClassManager); the
  // discovery's last step for each controller.
  void _createViewClassInstances(int controllerNumber, VeloraArrayController* controller);
  // Rebuilds the extent views of the controllers whose disk list changed; the worker's
  // step after the status recomputation, under the provider lock.
  void _updateViewClassInstances();
  // Any method but "PerformWork", on the instance the path names.
  int invokeInstanceMethod(const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& method,
                           const CmpiCpp::CmpiArgs& in);

  Logger _logger;
  bool _heartbeatEnabled = false;
  PhyslocSession _physloc;
  // The controller data source; deleted before the location helpers close.
  std::unique_ptr<InternalVeloraArrayControllerMRA> _internalVLControllerMRA;
  ProviderMutex _mutex;
};

}  // namespace ZEL
