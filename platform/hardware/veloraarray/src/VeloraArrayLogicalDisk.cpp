/*
 * Resolves the member disks of a logical disk and compares the logical disk with its earlier
 * record. Members are stored as disk ids, which memberPositions turns into positions in a given
 * disk list and logicalToAllPhysicals into copies of the disks. For change detection, compare
 * finds the counterpart by key or serial number, and changesAgainst builds the mask from the two
 * records. The members take no part in that mask.
 */
#include "VeloraArrayLogicalDisk.h"

#include "ElementLists.h"
#include "EnumTexts.h"

#include <algorithm>
#include <functional>
#include <utility>

constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeNoCounterpart;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeTotalBlocks;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeDriveLabel;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeTolerance;
constexpr std::uint32_t VeloraArrayLogicalDisk::kChangeStatus;

namespace {

// The kinds of identity, mixed into the identity hash.
constexpr std::size_t kKeyIdentity = 1;
constexpr std::size_t kSerialIdentity = 2;

bool sameDrive(const VeloraArrayLogicalDisk& a, const VeloraArrayLogicalDisk& b) {
  return a.sameLogicalDisk(b);
}

}  // namespace

VeloraArrayLogicalDisk::VeloraArrayLogicalDisk(const Values& values, std::vector<int> dataDrives,
                                               std::vector<int> spareDrives)
    : dataDriveIds(std::move(dataDrives)), spareDriveIds(std::move(spareDrives)), _values(values) {}

// Looks up which disk a spare stands in for; -1 means that the map has no entry for this spare.
int VeloraArrayLogicalDisk::getReplacedDiskID(int spareDiskId) const {
  const auto it = _values.replacedDiskIds.find(spareDiskId);
  return it == _values.replacedDiskIds.end() ? -1 : it->second;
}

// Positions come out in the order of disks, not of the id lists, and an id without a disk is
// passed over. With data drives 4 and 1, spare 7 and disks with ids 1, 2 and 7, the sorted ids are
// 1, 4, 7 and the result is 0 and 2.
std::vector<std::size_t> VeloraArrayLogicalDisk::memberPositions(
    const std::vector<VeloraArrayPhysicalDisk>& disks) const {
  // One sorted list of both member lists: a look-up per disk, not a walk of the lists.
  std::vector<int> ids(dataDriveIds);
  ids.insert(ids.end(), spareDriveIds.begin(), spareDriveIds.end());
  // binary_search below gives correct answers only on a sorted list. An id in both member lists
  // does no harm, since each disk is tested once.
  std::sort(ids.begin(), ids.end());
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < disks.size(); ++i) {
    if (std::binary_search(ids.begin(), ids.end(), disks[i].getId())) positions.push_back(i);
  }
  return positions;
}

std::vector<VeloraArrayPhysicalDisk> VeloraArrayLogicalDisk::logicalToAllPhysicals(
    const std::vector<VeloraArrayPhysicalDisk>& disks) const {
  // The positions hold for this list alone, so the copies must be taken from the same disks.
  const std::vector<std::size_t> positions = memberPositions(disks);
  std::vector<VeloraArrayPhysicalDisk> members;
  members.reserve(positions.size());
  for (std::size_t position : positions) members.push_back(disks[position]);
  return members;
}

void VeloraArrayLogicalDisk::setLastAllPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks) {
  _lastMembers = std::move(disks);
}

bool VeloraArrayLogicalDisk::sameLogicalDisk(const VeloraArrayLogicalDisk& other) const {
  // A key on one side is enough to make the key decide, so a logical disk that gains a key no
  // longer matches its record without one.
  if (!_values.key.empty() || !other._values.key.empty()) return _values.key == other._values.key;
  return _values.serialNumber == other._values.serialNumber;
}

// Must use the same field as sameLogicalDisk; otherwise matching records could get different
// hashes.
std::size_t VeloraArrayLogicalDisk::identityHash() const {
  if (!_values.key.empty())
    return element_lists::taggedHash(kKeyIdentity, element_lists::textHash(_values.key));
  return element_lists::taggedHash(kSerialIdentity, element_lists::textHash(_values.serialNumber));
}

std::uint32_t VeloraArrayLogicalDisk::compare(const std::vector<VeloraArrayLogicalDisk>& previous,
                                              int& index) const {
  index = element_lists::positionOf(*this, previous, sameDrive);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayLogicalDisk::compare(const std::vector<VeloraArrayLogicalDisk>& previous,
                                              int& index, std::size_t place) const {
  index = element_lists::positionOf(*this, previous, place, sameDrive);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayLogicalDisk::changesAgainst(
    const std::vector<VeloraArrayLogicalDisk>& previous, int index) const {
  // A negative index means no counterpart. The extra bits of this record are added here as well as
  // after a normal comparison.
  if (index < 0) return kChangeNoCounterpart | _values.compareExtraBits;
  const Values& old = previous[static_cast<std::size_t>(index)]._values;
  // Neither the serial number nor the member lists have a bit: a logical disk matched by key can
  // change its serial number and still yield 0.
  std::uint32_t mask = 0;
  if (old.totalBlocks != _values.totalBlocks) mask |= kChangeTotalBlocks;
  if (old.driveLabel != _values.driveLabel) mask |= kChangeDriveLabel;
  if (old.tolerance != _values.tolerance) mask |= kChangeTolerance;
  if (old.status != _values.status) mask |= kChangeStatus;
  return mask | _values.compareExtraBits;
}

std::string VeloraArrayLogicalDisk::statusToStr(const VeloraArrayLogicalDiskStatusEnum& status) {
  return EnumTexts::logicalDiskStatus(status);
}
std::string VeloraArrayLogicalDisk::statusToStr(int status) {
  return EnumTexts::logicalDiskStatus(status);
}
std::string VeloraArrayLogicalDisk::toleranceToStr(
    const VeloraArrayLogicalToleranceEnum& tolerance) {
  return EnumTexts::tolerance(tolerance);
}
std::string VeloraArrayLogicalDisk::toleranceToStr(int tolerance) {
  return EnumTexts::tolerance(tolerance);
}
