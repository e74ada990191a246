// ControllerChangeLists: what one controller's change detection hands the periodic worker.
//
// Thirteen lists of copies of the data source's records, filled by
// ZEL_VLArrayController::manageDynamic: the current enclosures, logical disks and physical
// disks, the ones added and removed since the last comparison, and the ones whose paths,
// configuration or spare state changed. The detection stores each fresh record's current
// paths and members as its last ones before it compares, so the record itself no longer
// shows what changed; the three previous lists keep the snapshots as they stood before this
// refresh (each previous record with the paths and members it had then), for the worker's
// path and membership comparisons. When nothing was refreshed they stay empty (a quiet poll
// copies nothing twice), and physicalDisksBefore and logicalDisksBefore answer the current
// lists, which then are the snapshots. The caller owns the record; pathChangedEnclosures and
// pathChangedPhysicalDisks are only appended to, every other list is cleared by the detection.
#pragma once

#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <vector>

namespace ZEL {

struct ControllerChangeLists {
  std::vector<VeloraArrayEnclosure> enclosures;
  std::vector<VeloraArrayEnclosure> newEnclosures;
  std::vector<VeloraArrayEnclosure> removedEnclosures;
  std::vector<VeloraArrayEnclosure> pathChangedEnclosures;
  std::vector<VeloraArrayLogicalDisk> logicalDisks;
  std::vector<VeloraArrayLogicalDisk> newLogicalDisks;
  std::vector<VeloraArrayLogicalDisk> removedLogicalDisks;
  std::vector<VeloraArrayPhysicalDisk> physicalDisks;
  std::vector<VeloraArrayPhysicalDisk> newPhysicalDisks;
  std::vector<VeloraArrayPhysicalDisk> removedPhysicalDisks;
  std::vector<VeloraArrayPhysicalDisk> configChangedPhysicalDisks;
  std::vector<VeloraArrayPhysicalDisk> spareStateChangedPhysicalDisks;
  std::vector<VeloraArrayPhysicalDisk> pathChangedPhysicalDisks;

  // The snapshots before this refresh, with their last paths and last members; filled only
  // when `refreshed`.
  std::vector<VeloraArrayEnclosure> previousEnclosures;
  std::vector<VeloraArrayLogicalDisk> previousLogicalDisks;
  std::vector<VeloraArrayPhysicalDisk> previousPhysicalDisks;
  // Whether the detection refreshed the lists from the data source in this pass.
  bool refreshed = false;

  // The disks and logical disks as they stood before this pass.
  const std::vector<VeloraArrayPhysicalDisk>& physicalDisksBefore() const;
  const std::vector<VeloraArrayLogicalDisk>& logicalDisksBefore() const;

  // Empties all lists, the two path-change lists included.
  void clear();
};

}  // namespace ZEL
