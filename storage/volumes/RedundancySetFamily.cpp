/*
 * Links the spares of one logical drive to a redundancy set that comes into being only when a
 * spare matches a member. For each match add links the spare with the set and with the disk it
 * replaces; the data extents follow once all spares are done. The public builders each make a
 * single instance, and add uses the same ones, so links made at discovery and links made later
 * have the same form.
 */
#include "volumes/RedundancySetFamily.h"

#include "VeloraArrayPhysicalDisk.h"
#include "core/base/StorageIdentifiers.h"
#include "volumes/ZEL_VLSpareExtentStorageExtent.h"
#include "volumes/ZEL_VLSpareExtentStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageRedundancySetStorageExtent.h"

namespace ZEL {

namespace {

// The replaced-disk id at which a spare gets no link to a replaced extent.
const int kNoReplacedDisk = -1;

// Spare and data records both go through this one test, so a disk is recognised by the same rule
// in either role.
bool recordMatches(const DiskPathRecord& record, const VeloraArrayPhysicalDisk& member) {
  return diskMatches(member, record.serialNumber, record.enclosureBoxNumber, record.bay);
}

// The extent of the first data record that matches `member`, null for none.
ZEL_VLStorageExtent* dataExtentOf(const VeloraArrayPhysicalDisk& member,
                                  const std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  // Stops at the first match, so a replaced disk gets one extent even if several records would
  // fit.
  for (const DiskPathRecord& record : nonSpareDiskPaths) {
    if (recordMatches(record, member)) return record.extent;
  }
  return nullptr;
}

// What one drive's links are made from.
struct DriveLinks {
  // The references point at the arguments of add, so a DriveLinks must not outlive that call.
  InstanceSink& sink;
  Logger& logger;
  const std::string& nameSpace;
  const VeloraArrayLogicalDisk& drive;
  // Held by value, so every loop over the members sees the same list.
  const std::vector<VeloraArrayPhysicalDisk> members;
  const std::vector<DiskPathRecord>& nonSpareDiskPaths;
};

// The spare-to-replaced links of the spare `spare`, the member `member` of the drive: to the
// data extent of each member whose id is the one the spare replaces. A replaced disk without
// a data record has no extent and gets no link.
void addReplacedLinks(const DriveLinks& d, const DiskPathRecord& spare,
                      const VeloraArrayPhysicalDisk& member) {
  // If the member with id 7 stands in for id 3, this answers 3, and the loop below looks for
  // members whose id is 3.
  const int replacedId = d.drive.getReplacedDiskID(member.getId());
  if (replacedId == kNoReplacedDisk) return;
  for (const VeloraArrayPhysicalDisk& replaced : d.members) {
    // The scan does not stop at a hit, so each member with the replaced id is considered.
    if (replaced.getId() != replacedId) continue;
    if (ZEL_VLStorageExtent* extent = dataExtentOf(replaced, d.nonSpareDiskPaths)) {
      RedundancySetFamily::addReplacedLink(d.sink, d.logger, d.nameSpace, spare.extent, extent);
    }
  }
}

// The member links of the set with each data record's extent that matches a member.
void addDataMembers(const DriveLinks& d, ZEL_VLStorageRedundancySet* set) {
  // The result follows the order of the data records. With records A, B and C and members A and C,
  // the set gets links to A and C, while B is passed over as no part of this drive.
  for (const DiskPathRecord& data : d.nonSpareDiskPaths) {
    for (const VeloraArrayPhysicalDisk& member : d.members) {
      if (recordMatches(data, member)) {
        RedundancySetFamily::addDataMember(d.sink, d.logger, d.nameSpace, set, data.extent);
      }
    }
  }
}

}  // namespace

void RedundancySetFamily::add(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                              int controllerNumber, const VeloraArrayLogicalDisk& drive,
                              VeloraArrayController* controller, CmpiManagedInstance* /*volume*/,
                              const std::vector<DiskPathRecord>& spareDiskPaths,
                              const std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  // Aggregate initialisation goes by position, so these values must stay in the order of the
  // fields of DriveLinks.
  const DriveLinks d{
      sink, logger, nameSpace, drive, drive.getLastAllPhysicalDisks(), nonSpareDiskPaths};
  // Null until the first spare matches; the same pointer tells at the end whether there is a set
  // to fill.
  ZEL_VLStorageRedundancySet* set = nullptr;
  for (const DiskPathRecord& spare : spareDiskPaths) {
    for (const VeloraArrayPhysicalDisk& member : d.members) {
      if (!recordMatches(spare, member)) continue;
      // Later matches reuse the set: two spares that each match one member give one set and two
      // spare links.
      if (set == nullptr) {
        set = addSet(sink, logger, nameSpace, controllerNumber, drive, controller);
      }
      addSpare(sink, logger, nameSpace, spare.extent, set);
      addReplacedLinks(d, spare, member);
    }
  }
  // Kept outside the spare loop, where each further spare would repeat every data link.
  if (set != nullptr) addDataMembers(d, set);
}

ZEL_VLStorageRedundancySet* RedundancySetFamily::addSet(InstanceSink& sink, Logger& logger,
                                                        const std::string& nameSpace,
                                                        int controllerNumber,
                                                        const VeloraArrayLogicalDisk& drive,
                                                        VeloraArrayController* controller) {
  // The answer is a non-owning pointer, which the caller needs for the links that take the set as
  // an end.
  return sink.make<ZEL_VLStorageRedundancySet>(logger, nameSpace, controllerNumber, drive,
                                               controller);
}

void RedundancySetFamily::addDataMember(InstanceSink& sink, Logger& logger,
                                        const std::string& nameSpace,
                                        ZEL_VLStorageRedundancySet* set,
                                        ZEL_VLStorageExtent* member) {
  sink.make<ZEL_VLStorageRedundancySetStorageExtent>(logger, nameSpace, set, member);
}

void RedundancySetFamily::addSpare(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                                   ZEL_VLStorageExtent* spare, ZEL_VLStorageRedundancySet* set) {
  sink.make<ZEL_VLSpareExtentStorageRedundancySet>(logger, nameSpace, spare, set);
}

// Both ends have the same type, so swapped arguments would still compile and would reverse the
// link; the spare comes first.
void RedundancySetFamily::addReplacedLink(InstanceSink& sink, Logger& logger,
                                          const std::string& nameSpace, ZEL_VLStorageExtent* spare,
                                          ZEL_VLStorageExtent* replaced) {
  sink.make<ZEL_VLSpareExtentStorageExtent>(logger, nameSpace, spare, replaced);
}

}  // namespace ZEL
