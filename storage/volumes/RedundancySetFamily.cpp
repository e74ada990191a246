#include "volumes/RedundancySetFamily.h"

#include "VeloraArrayPhysicalDisk.h"
#include "core/base/StorageIdentifiers.h"
#include "volumes/ZEL_VLSpareExtentStorageExtent.h"
#include "volumes/ZEL_VLSpareExtentStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageRedundancySet.h"
#include "volumes/ZEL_VLStorageRedundancySetStorageExtent.h"

namespace ZEL {

namespace {

const int kNoReplacedDisk = -1;

bool recordMatches(const DiskPathRecord& record, const VeloraArrayPhysicalDisk& member) {
  return diskMatches(member, record.serialNumber, record.enclosureBoxNumber, record.bay);
}

// The extent of the first data record that matches `member`, null for none.
ZEL_VLStorageExtent* dataExtentOf(const VeloraArrayPhysicalDisk& member,
                                  const std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  for (const DiskPathRecord& record : nonSpareDiskPaths) {
    if (recordMatches(record, member)) return record.extent;
  }
  return nullptr;
}

}  // namespace

void RedundancySetFamily::add(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                              int controllerNumber, const VeloraArrayLogicalDisk& drive,
                              VeloraArrayController* controller, CmpiManagedInstance* /*volume*/,
                              const std::vector<DiskPathRecord>& spareDiskPaths,
                              const std::vector<DiskPathRecord>& nonSpareDiskPaths) {
  const std::vector<VeloraArrayPhysicalDisk> members = drive.getLastAllPhysicalDisks();
  ZEL_VLStorageRedundancySet* set = nullptr;
  for (const DiskPathRecord& spare : spareDiskPaths) {
    for (const VeloraArrayPhysicalDisk& member : members) {
      if (!recordMatches(spare, member)) continue;
      if (set == nullptr) {
        set = sink.make<ZEL_VLStorageRedundancySet>(logger, nameSpace, controllerNumber, drive,
                                                    controller);
      }
      sink.make<ZEL_VLSpareExtentStorageRedundancySet>(logger, nameSpace, spare.extent, set);
      const int replacedId = drive.getReplacedDiskID(member.getId());
      if (replacedId == kNoReplacedDisk) continue;
      for (const VeloraArrayPhysicalDisk& replaced : members) {
        if (replaced.getId() != replacedId) continue;
        // A replaced disk without a data record has no extent to link to.
        if (ZEL_VLStorageExtent* extent = dataExtentOf(replaced, nonSpareDiskPaths)) {
          sink.make<ZEL_VLSpareExtentStorageExtent>(logger, nameSpace, spare.extent, extent);
        }
      }
    }
  }
  if (set == nullptr) return;
  for (const DiskPathRecord& data : nonSpareDiskPaths) {
    for (const VeloraArrayPhysicalDisk& member : members) {
      if (recordMatches(data, member)) {
        sink.make<ZEL_VLStorageRedundancySetStorageExtent>(logger, nameSpace, set, data.extent);
      }
    }
  }
}

}  // namespace ZEL
