#include "volumes/DriveRedundancy.h"

#include <array>
#include <cstddef>

namespace ZEL {
namespace {

// The lowest tolerance code without a single point of failure.
const int kFirstRedundantTolerance = 2;
// The highest code each class maps.
const unsigned int kLastVolumeTolerance = 11;
const unsigned int kLastSettingTolerance = 9;

// Data and package redundancy by tolerance code; code 0 maps to nothing.
const std::array<Redundancy, kLastVolumeTolerance + 1> kByTolerance{{
    {0, 0},  // 0: not mapped
    {1, 0},
    {2, 1},
    {2, 1},
    {1, 1},
    {1, 1},
    {2, 1},
    {1, 2},
    {1, 2},
    {1, 2},
    {2, 1},
    {2, 1},
}};

// The redundancy of codes 1 to `last`; the code compared as unsigned, so a
// negative one maps to nothing.
std::optional<Redundancy> redundancyUpTo(int tolerance, unsigned int last) {
  const auto code = static_cast<unsigned int>(tolerance);
  if (code == 0 || code > last) return std::nullopt;
  return kByTolerance[static_cast<std::size_t>(code)];
}

}  // namespace

bool noSinglePointOfFailure(int tolerance) {
  return tolerance >= kFirstRedundantTolerance;
}

std::optional<Redundancy> volumeRedundancy(int tolerance) {
  return redundancyUpTo(tolerance, kLastVolumeTolerance);
}

std::optional<Redundancy> settingRedundancy(int tolerance) {
  return redundancyUpTo(tolerance, kLastSettingTolerance);
}

}  // namespace ZEL
