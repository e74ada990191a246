// ControllerChangeLists: what one controller's change detection hands the periodic worker.
//
// The current enclosures, logical disks and physical disks are the snapshots the detection
// stored with the data source, shared with it and immutable (no list is copied for a poll
// that refreshed nothing); the other lists are copies of the data source's records: the ones
// added and removed since the last comparison, and the ones whose paths, configuration or
// spare state changed. The detection stores each fresh record's current paths and members as
// its last ones before it compares, so the record itself no longer shows what changed; the
// three previous snapshots keep the lists as they stood before this refresh (each previous
// record with the paths and members it had then), for the worker's path and membership
// comparisons. When nothing was refreshed they stay unset, and physicalDisksBefore and
// logicalDisksBefore answer the current lists, which then are the snapshots. An unset
// snapshot reads as an empty list. The caller owns the record; pathChangedEnclosures and
// pathChangedPhysicalDisks are only appended to, every other list is cleared by the
// detection. Not thread-safe: one worker run uses it.
#pragma once

#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <memory>
#include <vector>

namespace ZEL {

struct ControllerChangeLists {
  using Enclosures = std::vector<VeloraArrayEnclosure>;
  using LogicalDisks = std::vector<VeloraArrayLogicalDisk>;
  using PhysicalDisks = std::vector<VeloraArrayPhysicalDisk>;

  // The current lists, as stored with the data source (see enclosures() and the others).
  std::shared_ptr<const Enclosures> currentEnclosures;
  std::shared_ptr<const LogicalDisks> currentLogicalDisks;
  std::shared_ptr<const PhysicalDisks> currentPhysicalDisks;

  Enclosures newEnclosures;
  Enclosures removedEnclosures;
  Enclosures pathChangedEnclosures;
  LogicalDisks newLogicalDisks;
  LogicalDisks removedLogicalDisks;
  PhysicalDisks newPhysicalDisks;
  PhysicalDisks removedPhysicalDisks;
  PhysicalDisks configChangedPhysicalDisks;
  PhysicalDisks spareStateChangedPhysicalDisks;
  PhysicalDisks pathChangedPhysicalDisks;

  // The snapshots before this refresh, with their last paths and last members; set only
  // when `refreshed`.
  std::shared_ptr<const Enclosures> previousEnclosures;
  std::shared_ptr<const LogicalDisks> previousLogicalDisks;
  std::shared_ptr<const PhysicalDisks> previousPhysicalDisks;
  // Whether the detection refreshed the lists from the data source in this pass.
  bool refreshed = false;

  // The current lists (empty when unset).
  const Enclosures& enclosures() const;
  const LogicalDisks& logicalDisks() const;
  const PhysicalDisks& physicalDisks() const;

  // The disks and logical disks as they stood before this pass.
  const PhysicalDisks& physicalDisksBefore() const;
  const LogicalDisks& logicalDisksBefore() const;

  // Empties all lists, the two path-change lists included; the lists keep their storage
  // for the next controller's pass.
  void clear();
};

}  // namespace ZEL
