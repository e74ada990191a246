/*
 * Recognises an enclosure again in an earlier list and reports which of its fields changed, as a
 * bit mask. Both compare methods first look up the counterpart with sameEnclosure and then pass
 * its index to changesAgainst. The identity is the key when either side has one, and the enclosure
 * box number otherwise; identityHash follows the same choice. The last paths have to be set before
 * a comparison, because the paths bit is worked out from them.
 */
#include "VeloraArrayEnclosure.h"

#include "ElementLists.h"
#include "EnumTexts.h"

#include <functional>
#include <string>
#include <utility>

// These definitions give the constants storage, which language versions before C++17 need once a
// constant is bound to a reference, as EXPECT_EQ does.
constexpr std::uint32_t VeloraArrayEnclosure::kChangeNoCounterpart;
constexpr std::uint32_t VeloraArrayEnclosure::kChangeFanStatus;
constexpr std::uint32_t VeloraArrayEnclosure::kChangePowerSupplyStatus;
constexpr std::uint32_t VeloraArrayEnclosure::kChangeTempSensorStatus;
constexpr std::uint32_t VeloraArrayEnclosure::kChangeBoxNumber;
constexpr std::uint32_t VeloraArrayEnclosure::kChangeEnclosureBoxNumber;
constexpr std::uint32_t VeloraArrayEnclosure::kChangePaths;

namespace {

// The kinds of identity, mixed into the identity hash.
constexpr std::size_t kKeyIdentity = 1;
constexpr std::size_t kBoxIdentity = 2;

// Wraps the member function as a plain two-argument function that positionOf can take.
bool sameRecord(const VeloraArrayEnclosure& a, const VeloraArrayEnclosure& b) {
  return a.sameEnclosure(b);
}

}  // namespace

VeloraArrayEnclosure::VeloraArrayEnclosure(const Values& values) : _values(values) {}

void VeloraArrayEnclosure::setLastAllPhysicalPaths(std::vector<VeloraArrayPhysicalPath> paths) {
  _lastPaths = std::move(paths);
}

bool VeloraArrayEnclosure::sameEnclosure(const VeloraArrayEnclosure& other) const {
  // One key is enough to make the key decide: an enclosure with key "cage" does not match one
  // without a key, even at the same box number.
  if (!_values.key.empty() || !other._values.key.empty()) return _values.key == other._values.key;
  return _values.enclosureBoxNumber == other._values.enclosureBoxNumber;
}

// Has to branch exactly as sameEnclosure does, so that two records which count as the same also
// get the same hash.
std::size_t VeloraArrayEnclosure::identityHash() const {
  if (!_values.key.empty())
    return element_lists::taggedHash(kKeyIdentity, element_lists::textHash(_values.key));
  return element_lists::taggedHash(kBoxIdentity, std::hash<unsigned>{}(_values.enclosureBoxNumber));
}

std::uint32_t VeloraArrayEnclosure::compare(const std::vector<VeloraArrayEnclosure>& previous,
                                            int& index) const {
  index = element_lists::positionOf(*this, previous, sameRecord);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayEnclosure::compare(const std::vector<VeloraArrayEnclosure>& previous,
                                            int& index, std::size_t place) const {
  index = element_lists::positionOf(*this, previous, place, sameRecord);
  return changesAgainst(previous, index);
}

std::uint32_t VeloraArrayEnclosure::changesAgainst(
    const std::vector<VeloraArrayEnclosure>& previous, int index) const {
  // Without a counterpart there is nothing to compare, so no field bit is set. Any other index
  // must lie inside previous, since the access below is unchecked.
  if (index < 0) return kChangeNoCounterpart | _values.compareExtraBits;
  const VeloraArrayEnclosure& last = previous[static_cast<std::size_t>(index)];
  const Values& old = last._values;
  std::uint32_t mask = 0;
  if (old.fanStatus != _values.fanStatus) mask |= kChangeFanStatus;
  if (old.powerSupplyStatus != _values.powerSupplyStatus) mask |= kChangePowerSupplyStatus;
  if (old.tempSensorStatus != _values.tempSensorStatus) mask |= kChangeTempSensorStatus;
  if (old.boxNumber != _values.boxNumber) mask |= kChangeBoxNumber;
  // Can differ only for enclosures matched by key; without keys, equal box numbers are what made
  // the match.
  if (old.enclosureBoxNumber != _values.enclosureBoxNumber) mask |= kChangeEnclosureBoxNumber;
  if (last._lastPaths != _lastPaths) mask |= kChangePaths;
  return mask | _values.compareExtraBits;
}

std::string VeloraArrayEnclosure::OverallStatusToStr(int status) {
  return EnumTexts::enclosureStatus(status);
}
std::string VeloraArrayEnclosure::FanStatusToStr(int status) {
  return EnumTexts::fanStatus(status);
}
std::string VeloraArrayEnclosure::PowerSupplyStatusToStr(int status) {
  return EnumTexts::powerSupplyStatus(status);
}
std::string VeloraArrayEnclosure::TempSensorStatusToStr(int status) {
  return EnumTexts::tempSensorStatus(status);
}
