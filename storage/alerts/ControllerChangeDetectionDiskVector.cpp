// ControllerChangeDetection: the disk-vector pass, enclosures, physical disks and logical
// disks against their last lists, filling the change lists.
#include "alerts/ControllerChangeDetection.h"

#include "VeloraArrayFunctions.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ZEL {

namespace {

using Enclosure = VeloraArrayEnclosure;
using PhysicalDisk = VeloraArrayPhysicalDisk;
using LogicalDisk = VeloraArrayLogicalDisk;
using EventRange = ControllerChangeDetection::EventRange;

// Compares fresh enclosures, physical disks and logical disks with their last lists, logs what was
// added, removed or changed, sends alerts for status changes and fills the change lists. The three
// compare methods work alike: finish the fresh records, freeze them in a shared list, find new and
// removed elements, run the field tests on changed ones, then store the list as the next snapshot.
// Physical disks come before logical ones, which look up their members in the current physical
// list. Log lines and alerts use _serialNumber and _lastData, so controllerDataPass must have run.
// In the table below, fan statuses without a row are logged but send no alert.
const EventRange kFanEvents[] = {{0x8001, 0x8001, 4}, {0x8002, 0x8002, 5}, {0x8003, 0x8003, 6}};
// Power supply and fan alerts go through the same sender, so their events are kept distinct: 1 to
// 3 here, 4 to 6 for fans. Temperature continues with 7 to 9 through a sender of its own.
const EventRange kPowerSupplyEvents[] = {
    {0x8005, 0x8005, 1}, {0x8006, 0x8006, 2}, {0x8007, 0x8007, 3}};
const EventRange kTempSensorEvents[] = {
    {0x8009, 0x8009, 7}, {0x800A, 0x800A, 8}, {0x800B, 0x800B, 9}};
// Drive status on a change; the first run at start maps differently.
const EventRange kDriveStatusEvents[] = {{4, 4, 2}, {0x8005, 0x8005, 3}, {0x8000, INT32_MAX, 5},
                                         {2, 2, 4}, {3, 3, 2},           {1, 1, 1}};

// A changed element: a mask that is not 0 and has no "no counterpart" bit.
bool changed(std::uint32_t mask, std::uint32_t noCounterpart) {
  // Guards the use of `index` in the compare loops: without a counterpart there is no old record
  // to test against. Such an element isn't reported as changed.
  return mask != 0 && (mask & noCounterpart) == 0;
}

// Gives text, so callers need no printf length modifier, which for uint64_t differs between
// platforms.
std::string number(std::uint64_t value) {
  return std::to_string(static_cast<unsigned long long>(value));
}

// Whether no two records of `list` are the same element (`same`). Records of one identity
// share their identity hash, so only records with a shared hash are compared.
template <class Record>
bool holdsEachOnce(const std::vector<Record>& list, bool (Record::*same)(const Record&) const) {
  // Sorting brings equal hashes together, so a list with distinct hashes needs no call of `same`.
  // Hashes 7, 3, 7 sort to (3,1), (7,0), (7,2), and only records 0 and 2 are compared.
  std::vector<std::pair<std::size_t, std::size_t>> hashes;  // hash, position
  hashes.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) hashes.emplace_back(list[i].identityHash(), i);
  std::sort(hashes.begin(), hashes.end());
  for (std::size_t first = 0; first < hashes.size(); ++first) {
    // Compares each record with all later ones of the same hash, not just its neighbour: different
    // elements may share a hash, so two equal ones can have another between them.
    for (std::size_t other = first + 1;
         other < hashes.size() && hashes[other].first == hashes[first].first; ++other) {
      if ((list[hashes[first].second].*same)(list[hashes[other].second])) return false;
    }
  }
  // Also reached for an empty list, which counts as holding each element once.
  return true;
}

// The change mask of `fresh`, the record at `place` of its list, against its counterpart in
// `previous` (position in `index`). A list that holds each element once has that counterpart
// at the same place when nothing moved, so the place is looked at first; otherwise the scan
// alone finds the first counterpart.
template <class Record>
std::uint32_t compareAt(const Record& fresh, std::size_t place, const std::vector<Record>& previous,
                        bool previousHoldsEachOnce, int& index) {
  // With duplicates in `previous`, looking at `place` first could pick a later copy, and the old
  // values would come from a different record than the one a scan from the front finds.
  return previousHoldsEachOnce ? fresh.compare(previous, index, place)
                               : fresh.compare(previous, index);
}

}  // namespace

// The order of the three calls matters: compareLogicalDisks reads the physical list that
// comparePhysicalDisks has just built, and it also marks the count as consumed, so it has to come
// last.
void ControllerChangeDetection::diskVectorPass() {
  const unsigned int count = _controller->getDiskVectorCount();
  const unsigned int consumed = _controller->getConsumedDiskVectorCount();
  if (consumed == count) {
    copyLastLists();
    return;
  }
  _logger.info("Disk vector count changed: Old: %u New: %u", consumed, count);
  _lists.refreshed = true;
  compareEnclosures();
  comparePhysicalDisks();
  compareLogicalDisks(count);
}

// Hands over shared pointers, so no records are copied. The previous, new, removed and changed
// lists aren't touched here.
void ControllerChangeDetection::copyLastLists() {
  _lists.currentEnclosures = _controller->sharedLastEnclosures();
  _lists.currentPhysicalDisks = _controller->sharedLastPhysicalDisks();
  _lists.currentLogicalDisks = _controller->sharedLastLogicalDisks();
  // Nothing refreshed: the current lists are the snapshots (ControllerChangeLists.h).
  _lists.refreshed = false;
}

void ControllerChangeDetection::compareEnclosures() {
  // The change list's pointer keeps the old records alive. `previous` therefore stays valid after
  // the controller object gets its new snapshot at the end.
  _lists.previousEnclosures = _controller->sharedLastEnclosures();
  const std::vector<Enclosure>& previous = *_lists.previousEnclosures;
  std::vector<Enclosure> fresh = _controller->getAllEnclosures();
  for (Enclosure& enclosure : fresh) {
    // Must happen before the list becomes const. The path log lines and the location in
    // enclosureAlert read these stored paths, not getPaths().
    enclosure.setLastAllPhysicalPaths(enclosure.getPaths());
  }
  // Change list and next snapshot share this one vector; being const, it can't be altered through
  // one and surprise the other.
  _lists.currentEnclosures = std::make_shared<const std::vector<Enclosure>>(std::move(fresh));
  const std::vector<Enclosure>& current = *_lists.currentEnclosures;
  _lists.newEnclosures = findNewVLEnclosures(previous, current);
  _lists.removedEnclosures = findRemovedVLEnclosures(previous, current);
  for (const Enclosure& enclosure : _lists.removedEnclosures) {
    _logger.info("VL %s Removed Enclosure : %s", _serialNumber.c_str(),
                 enclosure.getSerialNumber().c_str());
  }
  for (const Enclosure& enclosure : _lists.newEnclosures) {
    _logger.info("VL %s Added Enclosure: %s", _serialNumber.c_str(),
                 enclosure.getSerialNumber().c_str());
  }
  // Worked out once for the whole loop, since `previous` doesn't change while it runs.
  const bool eachOnce = holdsEachOnce(previous, &Enclosure::sameEnclosure);
  for (std::size_t place = 0; place < current.size(); ++place) {
    const Enclosure& enclosure = current[place];
    // Filled in by the comparison. The -1 would become a huge position in the cast below, so
    // `index` is used only after changed() has confirmed a counterpart.
    int index = -1;
    const std::uint32_t mask = compareAt(enclosure, place, previous, eachOnce, index);
    if (changed(mask, Enclosure::kChangeNoCounterpart)) {
      _logger.info("VL %s Changed Enclosure : %s", _serialNumber.c_str(),
                   enclosure.getSerialNumber().c_str());
      enclosureTests(enclosure, previous[static_cast<std::size_t>(index)], mask);
    }
  }
  // Stored after the tests, for added and unchanged elements too, so the next run compares with
  // the complete list. The consumed count isn't moved yet; compareLogicalDisks does that for all
  // three lists.
  _controller->setSharedLastEnclosures(_lists.currentEnclosures);
  _logger.info("after enclosure check");
}

// Each bit is tested on its own, so one enclosure can write several lines and send up to three
// alerts in a run. The lines are written whether or not indications are enabled.
void ControllerChangeDetection::enclosureTests(const Enclosure& fresh, const Enclosure& old,
                                               std::uint32_t mask) {
  if (isBitSet(mask, Enclosure::kChangeBoxNumber)) {
    _logger.info("VL Enclosure Box Change Old: %u, New: %u", old.getBoxNumber(),
                 fresh.getBoxNumber());
  }
  if (isBitSet(mask, Enclosure::kChangeEnclosureBoxNumber)) {
    _logger.info("VL Enclosure Box Index Change Old: %u, New: %u", old.getEnclosureBoxNumber(),
                 fresh.getEnclosureBoxNumber());
  }
  if (isBitSet(mask, Enclosure::kChangePaths)) {
    _logger.info("VL Enclosure Path Change Old: %s, New: %s",
                 pathsToUserStr(old.getLastAllPhysicalPaths(), -1).c_str(),
                 pathsToUserStr(fresh.getLastAllPhysicalPaths(), -1).c_str());
    // The fresh record is copied into the list, so it carries the new paths; the old ones remain
    // in the previous list.
    _lists.pathChangedEnclosures.push_back(fresh);
  }
  // Shared by the three lookups below. A failed lookup leaves an earlier event in it, so it may be
  // used only after mapEvent has returned true.
  int event = 0;
  if (isBitSet(mask, Enclosure::kChangeFanStatus)) {
    line("VL Enclosure Fan Status Change " +
         codeChange(Enclosure::FanStatusToStr(old.getFanStatus()), old.getFanStatus(),
                    Enclosure::FanStatusToStr(fresh.getFanStatus()), fresh.getFanStatus()));
    // The new status alone picks the event: 0x8002 gives 5 whatever the fan reported before.
    if (_indicationsEnabled && mapEvent(kFanEvents, fresh.getFanStatus(), event)) {
      sendEnclosureAlert(event, fresh);
    }
  }
  if (isBitSet(mask, Enclosure::kChangePowerSupplyStatus)) {
    line("VL Enclosure Power Supply Status Change " +
         codeChange(Enclosure::PowerSupplyStatusToStr(old.getPowerSupplyStatus()),
                    old.getPowerSupplyStatus(),
                    Enclosure::PowerSupplyStatusToStr(fresh.getPowerSupplyStatus()),
                    fresh.getPowerSupplyStatus()));
    // 0x8006 gives event 2, for example. It leaves through the same sender as the fan events.
    if (_indicationsEnabled && mapEvent(kPowerSupplyEvents, fresh.getPowerSupplyStatus(), event)) {
      sendEnclosureAlert(event, fresh);
    }
  }
  if (isBitSet(mask, Enclosure::kChangeTempSensorStatus)) {
    line("VL Enclosure Temp Sensor Status Change " +
         codeChange(Enclosure::TempSensorStatusToStr(old.getTempSensorStatus()),
                    old.getTempSensorStatus(),
                    Enclosure::TempSensorStatusToStr(fresh.getTempSensorStatus()),
                    fresh.getTempSensorStatus()));
    // 0x800A gives event 8, sent through the temperature sender instead of the one used for fan
    // and power supply.
    if (_indicationsEnabled && mapEvent(kTempSensorEvents, fresh.getTempSensorStatus(), event)) {
      sendEnclosureTempAlert(event, fresh);
    }
  }
}

// Follows the steps of compareEnclosures, but the find functions write straight into the change
// lists instead of returning new ones.
void ControllerChangeDetection::comparePhysicalDisks() {
  _lists.previousPhysicalDisks = _controller->sharedLastPhysicalDisks();
  const std::vector<PhysicalDisk>& previous = *_lists.previousPhysicalDisks;
  std::vector<PhysicalDisk> fresh = _controller->getAllPhysicalDisks();
  for (PhysicalDisk& disk : fresh) {
    // driveAlert builds its location text from these stored paths, so they must be set before any
    // alert is sent for the disk.
    disk.setLastAllPhysicalPaths(disk.getPaths());
  }
  _lists.currentPhysicalDisks = std::make_shared<const std::vector<PhysicalDisk>>(std::move(fresh));
  const std::vector<PhysicalDisk>& current = *_lists.currentPhysicalDisks;
  findNewVLPhysicalDisks(previous, current, _lists.newPhysicalDisks);
  findRemovedVLPhysicalDisks(previous, current, _lists.removedPhysicalDisks);
  for (const PhysicalDisk& disk : _lists.removedPhysicalDisks) {
    _logger.info("VL %s Removed Physical Disk: %s", _serialNumber.c_str(),
                 disk.getSerialNumber().c_str());
  }
  for (const PhysicalDisk& disk : _lists.newPhysicalDisks) {
    _logger.info("VL %s Added Physical Disk: %s", _serialNumber.c_str(),
                 disk.getSerialNumber().c_str());
  }
  // Decides for all disks whether the same position in the old list may be tried first; one
  // duplicate in `previous` turns that off for the whole run.
  const bool eachOnce = holdsEachOnce(previous, &PhysicalDisk::sameDisk);
  for (std::size_t place = 0; place < current.size(); ++place) {
    const PhysicalDisk& disk = current[place];
    int index = -1;
    const std::uint32_t mask = compareAt(disk, place, previous, eachOnce, index);
    if (changed(mask, PhysicalDisk::kChangeNoCounterpart)) {
      _logger.info("VL %s Changed Physical Disk: %s", _serialNumber.c_str(),
                   disk.getSerialNumber().c_str());
      physicalDiskTests(disk, previous[static_cast<std::size_t>(index)], mask);
    }
  }
  _controller->setSharedLastPhysicalDisks(_lists.currentPhysicalDisks);
  _logger.info("after physical disk check");
}

// A disk can end up in several change lists at once: a new path, a new configuration and a new
// spare state each add their own copy of the fresh record. Status and wear changes send alerts but
// add to no list.
void ControllerChangeDetection::physicalDiskTests(const PhysicalDisk& fresh,
                                                  const PhysicalDisk& old, std::uint32_t mask) {
  if (isBitSet(mask, PhysicalDisk::kChangeBox)) {
    _logger.info("VL Physical Disk Box Change Old: %d, New: %d", old.getBox(), fresh.getBox());
  }
  if (isBitSet(mask, PhysicalDisk::kChangeBay)) {
    _logger.info("VL Physical Disk Bay Change Old: %d, New: %d", old.getBay(), fresh.getBay());
  }
  if (isBitSet(mask, PhysicalDisk::kChangePaths)) {
    // Logged with -1 in place of the bay, unlike the location in driveAlert, which includes it.
    _logger.info("VL Physical Disk Path Change Old: %s, New: %s",
                 pathsToUserStr(old.getLastAllPhysicalPaths(), -1).c_str(),
                 pathsToUserStr(fresh.getLastAllPhysicalPaths(), -1).c_str());
    _lists.pathChangedPhysicalDisks.push_back(fresh);
  }
  int event = 0;
  if (isBitSet(mask, PhysicalDisk::kChangeStatus)) {
    line("VL Physical Disk Status Change " +
         codeChange(PhysicalDisk::diskStatusToStr(old.getStatus()), old.getStatus(),
                    PhysicalDisk::diskStatusToStr(fresh.getStatus()), fresh.getStatus()));
    // The table relies on the first match winning: 0x8005 has its own row before the vendor range
    // and gives 3, while 0x8006 falls through to the range and gives 5. With those rows swapped,
    // 0x8005 would give 5 as well. Statuses 3 and 4 both give 2.
    if (_indicationsEnabled && mapEvent(kDriveStatusEvents, fresh.getStatus(), event)) {
      sendDriveAlert(event, old.getStatus(), fresh.getStatus(), fresh, "DiskDriveStatusChange");
    }
  }
  if (isBitSet(mask, PhysicalDisk::kChangeSSDWearStatus)) {
    line("VL Physical Disk SSD Status Change " +
         codeChange(
             PhysicalDisk::SSDWearStatusToStr(old.getSSDWearStatus()), old.getSSDWearStatus(),
             PhysicalDisk::SSDWearStatusToStr(fresh.getSSDWearStatus()), fresh.getSSDWearStatus()));
    // Wear statuses 0 to 5 all have an event, so an improvement is reported just like a decline: a
    // change from 3 to 0 sends event 12. The alert carries wear statuses in its previous and
    // current fields, not drive statuses.
    if (_indicationsEnabled && ssdWearEvent(fresh.getSSDWearStatus(), event)) {
      sendDriveAlert(event, old.getSSDWearStatus(), fresh.getSSDWearStatus(), fresh,
                     "DiskDriveSSDStatusChange");
    }
  }
  if (isBitSet(mask, PhysicalDisk::kChangeConfiguration)) {
    _logger.info("VL Physical Disk Config Change Old: %d, New: %d", old.getConfiguration(),
                 fresh.getConfiguration());
    _lists.configChangedPhysicalDisks.push_back(fresh);
  }
  if (isBitSet(mask, PhysicalDisk::kChangeHasMNPData)) {
    _logger.info("VL Physical Disk Has MNP Change Old: %d, New: %d",
                 static_cast<int>(old.hasMNPData()), static_cast<int>(fresh.hasMNPData()));
  }
  // Logged only; no alert and no change list depends on the remaining blocks.
  if (isBitSet(mask, PhysicalDisk::kChangeRemainingBlocks)) {
    line("VL Physical Disk Remaining Blocks Change Old: " + number(old.getRemainingBlocks()) +
         ", New: " + number(fresh.getRemainingBlocks()));
  }
  // Set for a change in either direction, so a reader of the list must look at getIsActiveSpare()
  // to see whether the disk became a spare or stopped being one.
  if (isBitSet(mask, PhysicalDisk::kChangeActiveSpare)) {
    _logger.info("VL Physical Disk Active Spare Change Old: %d, New: %d",
                 static_cast<int>(old.getIsActiveSpare()),
                 static_cast<int>(fresh.getIsActiveSpare()));
    _lists.spareStateChangedPhysicalDisks.push_back(fresh);
  }
}

// `count` is the value diskVectorPass read before the fresh lists were fetched, not the counter's
// value at the end.
void ControllerChangeDetection::compareLogicalDisks(unsigned int count) {
  _lists.previousLogicalDisks = _controller->sharedLastLogicalDisks();
  const std::vector<LogicalDisk>& previous = *_lists.previousLogicalDisks;
  std::vector<LogicalDisk> fresh = _controller->getAllLogicalDisks();
  for (LogicalDisk& disk : fresh) {
    // Resolves the volume's members against the current physical disks, which is why
    // comparePhysicalDisks has to run first. It must also precede the freeze below, as the records
    // can't be changed after it.
    disk.setLastAllPhysicalDisks(disk.logicalToAllPhysicals(_lists.physicalDisks()));
  }
  _lists.currentLogicalDisks = std::make_shared<const std::vector<LogicalDisk>>(std::move(fresh));
  const std::vector<LogicalDisk>& current = *_lists.currentLogicalDisks;
  _lists.newLogicalDisks = findNewVLLogicalDisks(previous, current);
  _lists.removedLogicalDisks = findRemovedVLLogicalDisks(previous, current);
  for (const LogicalDisk& disk : _lists.removedLogicalDisks) {
    _logger.info("VL %s Removed Logical Disk: %s", _serialNumber.c_str(),
                 disk.getSerialNumber().c_str());
  }
  for (const LogicalDisk& disk : _lists.newLogicalDisks) {
    _logger.info("VL %s Added Logical Disk: %s", _serialNumber.c_str(),
                 disk.getSerialNumber().c_str());
  }
  const bool eachOnce = holdsEachOnce(previous, &LogicalDisk::sameLogicalDisk);
  for (std::size_t m = 0; m < current.size(); ++m) {
    const LogicalDisk& disk = current[m];
    int index = -1;
    const std::uint32_t mask = compareAt(disk, m, previous, eachOnce, index);
    // Written for each current volume, changed or not. The size is cast to int because %d expects
    // one and size_t may be wider.
    _logger.info("VL %s Logical Disk %d last physicals start: %d", _serialNumber.c_str(),
                 static_cast<int>(m), static_cast<int>(disk.getLastAllPhysicalDisks().size()));
    if (changed(mask, LogicalDisk::kChangeNoCounterpart)) {
      _logger.info("VL %s Changed Logical Disk: %s", _serialNumber.c_str(),
                   disk.getSerialNumber().c_str());
      // The old record found here also supplies the alerting element's path if the status change
      // leads to an alert.
      logicalDiskTests(disk, previous[static_cast<std::size_t>(index)], mask);
    }
  }
  _controller->setSharedLastLogicalDisks(_lists.currentLogicalDisks);
  // Marked only after all three snapshots are stored. If the pass is broken off earlier, the
  // counts still differ and the next run goes through the lists again. Passing the value read at
  // the start means a refresh counted during the pass isn't skipped.
  _controller->setConsumedDiskVectorCount(count);
  logMembers("end");
}

// Repeats the member counts from the change lists after the snapshot is stored; `when` is the word
// that sets these lines apart from the "start" lines of compareLogicalDisks.
void ControllerChangeDetection::logMembers(const char* when) {
  const std::vector<LogicalDisk>& current = _lists.logicalDisks();
  for (std::size_t m = 0; m < current.size(); ++m) {
    _logger.info("VL %s Logical Disk %d last physicals %s: %d", _serialNumber.c_str(),
                 static_cast<int>(m), when,
                 static_cast<int>(current[m].getLastAllPhysicalDisks().size()));
  }
}

// Size, label and tolerance changes are logged only; a status change can also send an alert. The
// status test comes last because it leaves the method when its bit is clear, so a new test for
// another bit belongs before it.
void ControllerChangeDetection::logicalDiskTests(const LogicalDisk& fresh, const LogicalDisk& old,
                                                 std::uint32_t mask) {
  if (isBitSet(mask, LogicalDisk::kChangeTotalBlocks)) {
    line("VL Logical Disk Total Blocks Change Old: " + number(old.getTotalBlocks()) +
         ", New: " + number(fresh.getTotalBlocks()));
  }
  if (isBitSet(mask, LogicalDisk::kChangeDriveLabel)) {
    _logger.info("VL Logical Disk Drive Label Change Old: %s, New: %s", old.getDriveLabel().c_str(),
                 fresh.getDriveLabel().c_str());
  }
  if (isBitSet(mask, LogicalDisk::kChangeTolerance)) {
    line("VL Logical Disk Tolerance Change " +
         codeChange(LogicalDisk::toleranceToStr(old.getTolerance()), old.getTolerance(),
                    LogicalDisk::toleranceToStr(fresh.getTolerance()), fresh.getTolerance()));
  }
  if (!isBitSet(mask, LogicalDisk::kChangeStatus)) {
    return;
  }
  line("VL Logical Disk Status Change " +
       codeChange(LogicalDisk::statusToStr(old.getStatus()), old.getStatus(),
                  LogicalDisk::statusToStr(fresh.getStatus()), fresh.getStatus()));
  int event = 0;
  // Going from status 2 to 3 sends event 2 with the status lists {2} and {6}. Going from 3 to 1 is
  // logged but sends nothing, as 1 has no event.
  if (_indicationsEnabled && volumeEvent(fresh.getStatus(), event)) {
    sendVolumeAlert(event, fresh, fresh.getStatus(), volumeStatusList(old.getStatus()),
                    volumeStatusList(fresh.getStatus()), "StorageVolumeStateChange", old);
  }
}

}  // namespace ZEL
