/*
 * Matches a physical disk with its record in an earlier list and reports the changes as a bit
 * mask. Identity falls through three levels: key, then serial number, then enclosure box and bay.
 * sameDisk and identityHash must walk these levels in the same order. compare finds the
 * counterpart through sameDisk and leaves the mask to changesAgainst, which reads the last paths,
 * so these have to be set on both records beforehand.
 */
#include "VeloraArrayPhysicalDisk.h"

#include "ElementLists.h"
#include "EnumTexts.h"

#include <functional>
#include <string>
#include <utility>

constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeNoCounterpart;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeBox;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeBay;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeStatus;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeConfiguration;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeHasMNPData;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeRemainingBlocks;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeActiveSpare;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangePaths;
constexpr std::uint32_t VeloraArrayPhysicalDisk::kChangeSSDWearStatus;

namespace {

// The kinds of identity, mixed into the identity hash.
constexpr std::size_t kKeyIdentity = 1;
constexpr std::size_t kSerialIdentity = 2;
constexpr std::size_t kPlaceIdentity = 3;
// The bits of the bay in the place that the hash of a disk without serial number reads.
constexpr unsigned kBayBits = 32;

bool sameRecord(const VeloraArrayPhysicalDisk& a, const VeloraArrayPhysicalDisk& b) {
  return a.sameDisk(b);
}

}  // namespace

VeloraArrayPhysicalDisk::VeloraArrayPhysicalDisk(const Values& values) : _values(values) {}

void VeloraArrayPhysicalDisk::setLastAllPhysicalPaths(std::vector<VeloraArrayPhysicalPath> paths) {
  _lastPaths = std::move(paths);
}

// Both records must be identified at the same level. A disk with a serial number does not match
// one without, even in the same bay.
bool VeloraArrayPhysicalDisk::sameDisk(const VeloraArrayPhysicalDisk& other) const {
  if (!_values.key.empty() || !other._values.key.empty()) return _values.key == other._values.key;
  const bool mine = element_lists::holdsSerialNumber(_values.serialNumber);
  const bool theirs = element_lists::holdsSerialNumber(other._values.serialNumber);
  // Entered when at least one side has a usable serial number; the match then needs one on both
  // sides, with equal text.
  if (mine || theirs) return mine && theirs && _values.serialNumber == other._values.serialNumber;
  // Reached when neither side has a key or a usable serial number, so moving such a disk to
  // another bay makes it a different disk.
  return _values.enclosureBoxNumber == other._values.enclosureBoxNumber &&
         _values.bay == other._values.bay;
}

// The tag of each level goes into the hash, so that a key and a serial number with the same text
// are hashed as different kinds of identity.
std::size_t VeloraArrayPhysicalDisk::identityHash() const {
  if (!_values.key.empty())
    return element_lists::taggedHash(kKeyIdentity, element_lists::textHash(_values.key));
  if (element_lists::holdsSerialNumber(_values.serialNumber)) {
    return element_lists::taggedHash(kSerialIdentity,
                                     element_lists::textHash(_values.serialNumber));
  }
  // Packs both numbers into 64 bits, the box in the upper half: box 1 and bay 3 give 0x100000003.
  // The casts to 32 bits come first because a negative bay would otherwise be sign-extended and
  // overwrite the box bits; bay -1 fills just the lower half.
  const std::uint64_t place =
      (std::uint64_t{static_cast<std::uint32_t>(_values.enclosureBoxNumber)} << kBayBits) |
      static_cast<std::uint32_t>(_values.bay);
  return element_lists::taggedHash(kPlaceIdentity, std::hash<std::uint64_t>{}(place));
}

std::uint32_t VeloraArrayPhysicalDisk::compare(const std::vector<VeloraArrayPhysicalDisk>& previous,
                                               int& index) const {
  index = element_lists::positionOf(*this, previous, sameRecord);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayPhysicalDisk::compare(const std::vector<VeloraArrayPhysicalDisk>& previous,
                                               int& index, std::size_t place) const {
  index = element_lists::positionOf(*this, previous, place, sameRecord);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayPhysicalDisk::changesAgainst(
    const std::vector<VeloraArrayPhysicalDisk>& previous, int index) const {
  // Leaves before previous is accessed, since -1 is no valid position.
  if (index < 0) return kChangeNoCounterpart | _values.compareExtraBits;
  const VeloraArrayPhysicalDisk& last = previous[static_cast<std::size_t>(index)];
  const Values& old = last._values;
  std::uint32_t mask = 0;
  if (old.box != _values.box) mask |= kChangeBox;
  // Stays clear for a disk matched by its place, where the bay is part of the identity; it can be
  // set after a match by key or serial number.
  if (old.bay != _values.bay) mask |= kChangeBay;
  if (old.status != _values.status) mask |= kChangeStatus;
  if (old.configuration != _values.configuration) mask |= kChangeConfiguration;
  if (old.hasMNPData != _values.hasMNPData) mask |= kChangeHasMNPData;
  if (old.remainingBlocks != _values.remainingBlocks) mask |= kChangeRemainingBlocks;
  if (old.isActiveSpare != _values.isActiveSpare) mask |= kChangeActiveSpare;
  // Compares whole lists, so the order of the paths and each status count too.
  if (last._lastPaths != _lastPaths) mask |= kChangePaths;
  if (old.ssdWearStatus != _values.ssdWearStatus) mask |= kChangeSSDWearStatus;
  return mask | _values.compareExtraBits;
}

std::string VeloraArrayPhysicalDisk::diskStatusToStr(int status) {
  return EnumTexts::diskStatus(status);
}
std::string VeloraArrayPhysicalDisk::SSDWearStatusToStr(int wearStatus) {
  return EnumTexts::ssdWearStatus(wearStatus);
}
std::string VeloraArrayPhysicalDisk::diskLastFailureReasonToStr(int reason) {
  return EnumTexts::diskLastFailureReason(reason);
}
std::string VeloraArrayPhysicalDisk::diskConfigToStr(
    const VeloraArrayPhysicalDiskConfigEnum& configuration) {
  return EnumTexts::diskConfiguration(configuration);
}
std::string VeloraArrayPhysicalDisk::diskConfigToStr(int configuration) {
  return EnumTexts::diskConfiguration(configuration);
}
