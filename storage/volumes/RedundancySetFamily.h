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
};

}  // namespace ZEL
