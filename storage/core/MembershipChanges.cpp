// The worker's membership step: for every current logical drive, the links of the disks that
// joined or left it, of the spares that took over a drive or went back to standby, and its
// redundancy set when it gets its first spare or has none left.
#include "core/ZELVeloraArrayProvider.h"

#include "VeloraArrayFunctions.h"
#include "controller/ZEL_VLArrayController.h"
#include "core/WorkerChanges.h"
#include "core/base/ControllerChangeLists.h"
#include "core/base/PendingInstances.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "volumes/PoolFamily.h"
#include "volumes/RedundancySetFamily.h"
#include "volumes/StoragePoolRecord.h"
#include "volumes/VolumeFamily.h"
#include "volumes/ZEL_VLStoragePoolStorageExtent.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageVolume.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ZEL {

namespace {

using Disks = std::vector<VeloraArrayPhysicalDisk>;

const int kDataDisk = 2;
const int kSpareDisk = 3;
const int kNoReplacedDisk = -1;
// The array whose pool every data disk is a member of.
const char* const kLinkedArrayId = "1";

int count(std::size_t size) {
  return static_cast<int>(size);
}

// The position of `disk` in `disks` by serial number, or box and bay without one; -1.
int positionIn(const VeloraArrayPhysicalDisk& disk, const Disks& disks) {
  return findPhysicalDiskInVector(disk.getSerialNumber(), disk.getEnclosureBoxNumber(),
                                  disk.getBay(), disks);
}

// The members `drive` had before this poll, from the snapshot taken before the refresh (read
// where it lies, in `lists`); null for a drive new in this poll, which has no snapshot.
const Disks* snapshotMembers(const VeloraArrayLogicalDisk& drive,
                             const ControllerChangeLists& lists) {
  for (const VeloraArrayLogicalDisk& before : lists.logicalDisksBefore()) {
    if (before.sameLogicalDisk(drive)) return &before.lastAllPhysicalDisks();
  }
  return nullptr;
}

// How the members of one logical drive changed in this poll. The previous members are the
// snapshot's, which `snapshot` points to in the change lists (the record must not outlive
// them), or for a drive new in this poll `created`, the members its creation linked.
struct MemberChanges {
  const Disks* snapshot = nullptr;
  Disks created;
  Disks current;
  Disks joined;
  Disks left;
  Disks activeSpares;
  Disks passiveSpares;

  const Disks& previous() const { return snapshot != nullptr ? *snapshot : created; }

  bool none() const {
    return joined.empty() && left.empty() && activeSpares.empty() && passiveSpares.empty();
  }
};

// The instances of one logical drive and of its member disks (none owned).
struct DriveInstances {
  std::vector<ZEL_VLStorageRedundancySet*> redundancySets;
  std::vector<ZEL_VLStorageVolume*> volumes;
  std::vector<MemberExtentRecord> memberExtents;
  std::vector<MemberExtentRecord> newDataExtents;
  std::vector<MemberExtentRecord> newSpareExtents;
};

// What the lookup walk reads and fills for the drive at hand.
struct DriveLookup {
  Logger& logger;
  int controllerNumber;
  const VeloraArrayLogicalDisk& drive;
  const MemberChanges& members;
  const Disks& removedPhysicalDisks;
  DriveInstances& found;
  WorkerChanges& changes;
};

void lookAtDriveElement(const DriveLookup& d, CmpiManagedInstance* instance) {
  const std::string serial = d.drive.getSerialNumber();
  if (auto* set = dynamic_cast<ZEL_VLStorageRedundancySet*>(instance)) {
    if (set->getSerialNumber() != serial) return;
    d.logger.info("found redundancy set to modify ");
    d.found.redundancySets.push_back(set);
  } else if (auto* volume = dynamic_cast<ZEL_VLStorageVolume*>(instance)) {
    if (volume->getSerialNumber() != serial) return;
    d.logger.info("found logical disk to modify ");
    d.found.volumes.push_back(volume);
  }
}

// A left disk still on the controller loses its links in its old role; a disk that left the
// controller loses its extent with them.
void listLeaving(const DriveLookup& d, ZEL_VLStorageExtent* extent) {
  for (const VeloraArrayPhysicalDisk& disk : d.members.left) {
    if (!extent->standsFor(disk, d.controllerNumber)) continue;
    if (positionIn(disk, d.removedPhysicalDisks) >= 0) continue;
    if (disk.getConfiguration() == kDataDisk) {
      d.changes.dataExtentsLeaving.push_back(extent->getPath());
    } else if (disk.getConfiguration() == kSpareDisk) {
      d.changes.spareExtentsLeaving.push_back(extent->getPath());
    }
  }
}

void lookAtExtent(const DriveLookup& d, ZEL_VLStorageExtent* extent) {
  for (const VeloraArrayPhysicalDisk& member : d.members.current) {
    if (!extent->standsFor(member, d.controllerNumber)) continue;
    d.found.memberExtents.push_back({extent->getSerialNumber(), member.getId(), extent});
  }
  for (const VeloraArrayPhysicalDisk& disk : d.members.joined) {
    if (!extent->standsFor(disk, d.controllerNumber)) continue;
    if (disk.getConfiguration() == kDataDisk) {
      d.found.newDataExtents.push_back({extent->getSerialNumber(), 0, extent});
    } else if (disk.getConfiguration() == kSpareDisk) {
      d.found.newSpareExtents.push_back({extent->getSerialNumber(), disk.getId(), extent});
    }
  }
  listLeaving(d, extent);
}

// The collection first; then the instances made earlier in this run: the extents of disks
// that appeared in this poll always, the drive's own set and volume when the collection has
// none (a drive made in this run).
void lookUp(const DriveLookup& d, CmpiManagedInstanceCollection& collection,
            const WorkerChanges& changes) {
  for (CmpiManagedInstance* instance :
       collection.getManagedInstances({CmpiCpp::CmpiName(ZEL_VLStorageRedundancySet::kClassName),
                                       CmpiCpp::CmpiName(ZEL_VLStorageVolume::kClassName),
                                       CmpiCpp::CmpiName(ZEL_VLStorageExtent::kClassName)})) {
    lookAtDriveElement(d, instance);
    if (auto* extent = dynamic_cast<ZEL_VLStorageExtent*>(instance)) lookAtExtent(d, extent);
  }
  const bool driveElementsMissing = d.found.redundancySets.empty() || d.found.volumes.empty();
  for (const std::unique_ptr<PendingInstances>& made : changes.instancesToAdd) {
    for (std::size_t i = 0; i < made->size(); ++i) {
      CmpiManagedInstance* instance = made->at(i);
      if (driveElementsMissing) lookAtDriveElement(d, instance);
      if (auto* extent = dynamic_cast<ZEL_VLStorageExtent*>(instance)) lookAtExtent(d, extent);
    }
  }
}

// What the links of one logical drive are made from and into.
struct DriveLinks {
  Logger& logger;
  const ZEL_VLArrayController& controller;
  const std::vector<StoragePoolRecord>& storagePools;
  const VeloraArrayLogicalDisk& drive;
  DriveInstances& found;
  PendingInstances& created;
};

// The links of the spare extent of `spare` with the extents of the drive it replaces, logged
// as an activated spare's when `activated`.
void linkReplaced(const DriveLinks& d, const MemberExtentRecord& spare, bool activated) {
  const int replaced = d.drive.getReplacedDiskID(spare.diskId);
  if (replaced == kNoReplacedDisk) return;
  if (activated) d.logger.info("got spared disk id");
  for (const MemberExtentRecord& member : d.found.memberExtents) {
    if (member.diskId != replaced) continue;
    if (activated) d.logger.info("found spared disk path, create instance");
    RedundancySetFamily::addReplacedLink(d.created, d.logger, PROVIDER_NAMESPACE, spare.extent,
                                         member.extent);
  }
}

void linkNewData(const DriveLinks& d) {
  const VolumeFamily volumes(d.logger, PROVIDER_NAMESPACE);
  const PoolFamily pools(d.logger, PROVIDER_NAMESPACE);
  for (const MemberExtentRecord& data : d.found.newDataExtents) {
    if (!d.found.volumes.empty()) {
      volumes.addDataExtent(d.created, data.extent, d.found.volumes.front());
    }
    // A disk that stays a pool member (it was in no logical drive, or its creation in this
    // run made it one) gets its link twice; the second is let go when the run hands its
    // instances over.
    for (const StoragePoolRecord& pool : d.storagePools) {
      if (pool.arrayId == kLinkedArrayId) pools.addMember(d.created, pool.pool, data.extent);
    }
  }
}

void linkSet(const DriveLinks& d) {
  std::vector<ZEL_VLStorageRedundancySet*>& sets = d.found.redundancySets;
  if (!d.found.newSpareExtents.empty() && sets.empty()) {
    sets.push_back(RedundancySetFamily::addSet(d.created, d.logger, PROVIDER_NAMESPACE,
                                               d.controller.getControllerNumber(), d.drive,
                                               d.controller.getController()));
    d.logger.info("create new redundancy set ");
  }
  if (sets.empty()) return;
  for (const MemberExtentRecord& data : d.found.newDataExtents) {
    d.logger.info("create new redundancy set data storage extent");
    RedundancySetFamily::addDataMember(d.created, d.logger, PROVIDER_NAMESPACE, sets.front(),
                                       data.extent);
  }
  for (const MemberExtentRecord& spare : d.found.newSpareExtents) {
    RedundancySetFamily::addSpare(d.created, d.logger, PROVIDER_NAMESPACE, spare.extent,
                                  sets.front());
    linkReplaced(d, spare, false);
  }
}

void linkActiveSpares(const DriveLinks& d, const Disks& activeSpares) {
  for (const VeloraArrayPhysicalDisk& active : activeSpares) {
    for (const MemberExtentRecord& record : d.found.memberExtents) {
      if (record.diskId != active.getId()) continue;
      d.logger.info("found active path");
      linkReplaced(d, record, true);
    }
  }
}

void logMemberCounts(Logger& logger, int j, std::size_t previous, std::size_t current,
                     std::size_t joined, std::size_t left) {
  logger.info("previous physicals for logical %d: %d", j, count(previous));
  logger.info("current physicals for logical %d: %d", j, count(current));
  logger.info("new physicals for logical %d: %d", j, count(joined));
  logger.info("removed physicals for logical %d: %d", j, count(left));
}

// Whether `previous` holds the disks at `positions` of `disks`, each at its place.
bool inPlace(const Disks& previous, const Disks& disks, const std::vector<std::size_t>& positions) {
  if (previous.size() != positions.size()) return false;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!previous[i].sameDisk(disks[positions[i]])) return false;
  }
  return true;
}

// Whether `drive`, the `j`-th current logical drive, kept the members of its snapshot, each at
// its place, in a poll where no disk changed its configuration or spare state: then no disk
// joined or left it (what memberChangesOf would find, logged the same way), and no member
// record is copied to tell.
bool membersStayed(Logger& logger, int j, const VeloraArrayLogicalDisk& drive,
                   const ControllerChangeLists& lists) {
  if (!lists.configChangedPhysicalDisks.empty() || !lists.spareStateChangedPhysicalDisks.empty()) {
    return false;
  }
  const Disks* snapshot = snapshotMembers(drive, lists);
  if (snapshot == nullptr) return false;
  const Disks& disks = lists.physicalDisks();
  const std::vector<std::size_t> positions = drive.memberPositions(disks);
  if (!inPlace(*snapshot, disks, positions)) return false;
  logMemberCounts(logger, j, snapshot->size(), positions.size(), 0, 0);
  return true;
}

// The member lists of `drive`, the `j`-th current logical drive, and how they changed.
MemberChanges memberChangesOf(Logger& logger, int j, const VeloraArrayLogicalDisk& drive,
                              const ControllerChangeLists& lists) {
  MemberChanges members;
  members.current = drive.logicalToAllPhysicals(lists.physicalDisks());
  members.snapshot = snapshotMembers(drive, lists);
  if (members.snapshot == nullptr) members.created = members.current;
  const Disks& previous = members.previous();
  findNewVLPhysicalDisks(previous, members.current, members.joined);
  findRemovedVLPhysicalDisks(previous, members.current, members.left);
  logMemberCounts(logger, j, previous.size(), members.current.size(), members.joined.size(),
                  members.left.size());
  for (const VeloraArrayPhysicalDisk& disk : lists.configChangedPhysicalDisks) {
    const int a = positionIn(disk, members.current);
    const int b = positionIn(disk, previous);
    if (a < 0 || b < 0) continue;
    logger.info("config change physical for logical %d: %s", j, disk.getSerialNumber().c_str());
    // It leaves in its old role and joins in its new one.
    members.joined.push_back(members.current[static_cast<std::size_t>(a)]);
    members.left.push_back(previous[static_cast<std::size_t>(b)]);
  }
  for (const VeloraArrayPhysicalDisk& disk : lists.spareStateChangedPhysicalDisks) {
    if (positionIn(disk, members.current) < 0 || positionIn(disk, previous) < 0) continue;
    logger.info("spare state change physical for logical %d: %s", j,
                disk.getSerialNumber().c_str());
    const bool replacesNone = drive.getReplacedDiskID(disk.getId()) == kNoReplacedDisk;
    (replacesNone ? members.passiveSpares : members.activeSpares).push_back(disk);
  }
  return members;
}

}  // namespace

void ZELVeloraArrayProvider::_changeMemberships(const ZEL_VLArrayController& controller,
                                                const ControllerChangeLists& lists,
                                                const std::vector<StoragePoolRecord>& storagePools,
                                                WorkerChanges& changes) {
  const std::vector<VeloraArrayLogicalDisk>& drives = lists.logicalDisks();
  for (std::size_t j = 0; j < drives.size(); ++j) {
    _changeMembership(controller, lists, storagePools, count(j), drives[j], changes);
  }
}

void ZELVeloraArrayProvider::_changeMembership(const ZEL_VLArrayController& controller,
                                               const ControllerChangeLists& lists,
                                               const std::vector<StoragePoolRecord>& storagePools,
                                               int j, const VeloraArrayLogicalDisk& drive,
                                               WorkerChanges& changes) {
  if (membersStayed(_logger, j, drive, lists)) return;
  const MemberChanges members = memberChangesOf(_logger, j, drive, lists);
  if (members.none()) return;
  DriveInstances found;
  const DriveLookup lookup{_logger, controller.getControllerNumber(), drive,
                           members, lists.removedPhysicalDisks,       found,
                           changes};
  lookUp(lookup, _collection, changes);
  auto created = std::make_unique<PendingInstances>();
  const DriveLinks links{_logger, controller, storagePools, drive, found, *created};
  linkNewData(links);
  linkSet(links);
  linkActiveSpares(links, members.activeSpares);
  for (const VeloraArrayPhysicalDisk& spare : members.passiveSpares) {
    for (const MemberExtentRecord& record : found.memberExtents) {
      if (record.diskId != spare.getId()) continue;
      _logger.info("found passive spare path");
      changes.passiveSpareRecords.push_back(record);
    }
  }
  if (!found.redundancySets.empty() && drive.spareDriveIds.empty()) {
    // No spare left: the set goes, and with it every association that names it.
    changes.instancesToRemove.push_back(found.redundancySets.front()->getPath());
  }
  changes.instancesToAdd.push_back(std::move(created));
}

}  // namespace ZEL
