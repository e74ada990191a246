// ControllerChangeLists: the snapshots before a pass, and emptying the record between passes.
#include "core/base/ControllerChangeLists.h"

namespace ZEL {

namespace {

// The list a snapshot holds; an unset snapshot reads as an empty list.
template <class List>
const List& listOf(const std::shared_ptr<const List>& snapshot) {
  // Static because a reference to it is returned; a local list would be gone by the time the
  // caller read it.
  static const List empty;
  return snapshot != nullptr ? *snapshot : empty;
}

}  // namespace

const ControllerChangeLists::Enclosures& ControllerChangeLists::enclosures() const {
  return listOf(currentEnclosures);
}

const ControllerChangeLists::LogicalDisks& ControllerChangeLists::logicalDisks() const {
  return listOf(currentLogicalDisks);
}

const ControllerChangeLists::PhysicalDisks& ControllerChangeLists::physicalDisks() const {
  return listOf(currentPhysicalDisks);
}

const ControllerChangeLists::PhysicalDisks& ControllerChangeLists::physicalDisksBefore() const {
  // With `refreshed` set, an unset previous snapshot means there were no disks before, so a caller
  // comparing the two lists sees every current disk as added. Without it, before and now are the
  // same list.
  return refreshed ? listOf(previousPhysicalDisks) : physicalDisks();
}

const ControllerChangeLists::LogicalDisks& ControllerChangeLists::logicalDisksBefore() const {
  return refreshed ? listOf(previousLogicalDisks) : logicalDisks();
}

void ControllerChangeLists::clear() {
  // Drops only this record's share of the snapshot; other holders keep theirs, but references
  // obtained from enclosures() must not be used afterwards.
  currentEnclosures.reset();
  currentLogicalDisks.reset();
  currentPhysicalDisks.reset();
  newEnclosures.clear();
  removedEnclosures.clear();
  pathChangedEnclosures.clear();
  newLogicalDisks.clear();
  removedLogicalDisks.clear();
  newPhysicalDisks.clear();
  removedPhysicalDisks.clear();
  configChangedPhysicalDisks.clear();
  spareStateChangedPhysicalDisks.clear();
  pathChangedPhysicalDisks.clear();
  previousEnclosures.reset();
  previousLogicalDisks.reset();
  previousPhysicalDisks.reset();
  // Must fall together with the previous snapshots: left true, a pass without a refresh would read
  // them as empty instead of using the current lists.
  refreshed = false;
}

}  // namespace ZEL
