// WorkerChanges: what the controller passes of one periodic run change in the
// collection, applied after the last pass, so that nothing is added to or
// removed from the collection while it is walked.
//
// Plain data owned by the run (_controllerPasses): the paths of the elements to
// delete (with every association that names them), the ends of the relations
// that membership changes close (extents leaving a drive in their data or spare
// role, spares back on standby), and the instances each creation step made, in
// making order, owned until handed to the collection and freed unless handed
// over. The extents the records point to are the collection's or the pending
// lists' (not owned). Used only under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "core/base/PendingInstances.h"

#include <memory>
#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLStorageExtent;

// A member disk's extent within one logical drive (the extent is not owned).
struct MemberExtentRecord {
  std::string serialNumber;
  int diskId = 0;
  ZEL_VLStorageExtent* extent = nullptr;
};

struct WorkerChanges {
  // The elements to delete, with every association that names them.
  std::vector<CmpiCpp::CmpiObjectPath> instancesToRemove;
  // The extents of data disks that left a logical drive but stay on the controller: their
  // volume, pool and redundancy-set member links end.
  std::vector<CmpiCpp::CmpiObjectPath> dataExtentsLeaving;
  // The extents of spares that left a logical drive but stay: their set links end.
  std::vector<CmpiCpp::CmpiObjectPath> spareExtentsLeaving;
  // Spares back on standby: their spare-to-replaced links end.
  std::vector<MemberExtentRecord> passiveSpareRecords;
  // The instances each creation step made, in making order; freed unless handed over.
  std::vector<std::unique_ptr<PendingInstances>> instancesToAdd;
};

}  // namespace ZEL
