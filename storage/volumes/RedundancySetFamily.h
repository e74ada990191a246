// RedundancySetFamily: the sparing set of one logical drive and its links to the
// extents of the drive's physical disks, made as one.
//
// For a logical drive with at least one spare among its members, add makes, in
// this order: for each spare record and each member of the drive that matches it
// (by serial number, or by enclosure box and bay when both serial numbers are
// empty), on the first such match the drive's redundancy set, then the spare's
// association with the set, and for a spare that replaces a disk (a replaced-disk
// id other than -1) the spare-to-replaced association to the extent of the first
// data record matching each member with that id; last, when the drive got a set,
// the member association of the set with each data record's extent that matches
// a member. A drive without a spare member gets nothing.
//
// For the worker's membership changes the single links are made by the same
// builders one at a time: the set of a drive that gets its first spare, a data
// member, a spare's link with the set (spare extent as Antecedent) and a
// spare-to-replaced link.
//
// The instances go to the InstanceSink, which owns them; the records' extents are
// non-owning pointers into the same collection. The family keeps nothing. Not
// thread-safe: used during the provider's construction (the discovery) or under
// the provider lock.
#pragma once

#include "Logger.h"
#include "VeloraArrayController.h"
#include "VeloraArrayLogicalDisk.h"
#include "ZEL/CmpiManagedInstance.h"
#include "core/base/InstanceSink.h"
#include "disks/DiskFamily.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLStorageExtent;
class ZEL_VLStorageRedundancySet;

class RedundancySetFamily {
 public:
  // Makes the redundancy set of `drive` of controller `controllerNumber` and its
  // associations into `sink` in the order above. `volume` is the drive's storage
  // volume (not owned); `spareDiskPaths` and `nonSpareDiskPaths` are the
  // controller's spare and data disk records with their extents.
  static void add(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                  int controllerNumber, const VeloraArrayLogicalDisk& drive,
                  VeloraArrayController* controller, CmpiManagedInstance* volume,
                  const std::vector<DiskPathRecord>& spareDiskPaths,
                  const std::vector<DiskPathRecord>& nonSpareDiskPaths);

  // The redundancy set of `drive` alone.
  static ZEL_VLStorageRedundancySet* addSet(InstanceSink& sink, Logger& logger,
                                            const std::string& nameSpace, int controllerNumber,
                                            const VeloraArrayLogicalDisk& drive,
                                            VeloraArrayController* controller);
  // The member link of `set` with the data extent `member`.
  static void addDataMember(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                            ZEL_VLStorageRedundancySet* set, ZEL_VLStorageExtent* member);
  // The link of the spare extent `spare` with `set`.
  static void addSpare(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                       ZEL_VLStorageExtent* spare, ZEL_VLStorageRedundancySet* set);
  // The link of the spare extent `spare` with the extent `replaced` it stands in for.
  static void addReplacedLink(InstanceSink& sink, Logger& logger, const std::string& nameSpace,
                              ZEL_VLStorageExtent* spare, ZEL_VLStorageExtent* replaced);
};

}  // namespace ZEL
