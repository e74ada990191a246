// DriveRedundancy: the redundancy a logical drive's fault tolerance gives, as
// the storage volume and the storage setting publish it.
//
// The tolerance codes of the data source map to a data redundancy (copies of
// the data) and a package redundancy (disks that may fail). The volume maps
// the codes 1 to 11, the setting 1 to 9; the values agree where both map.
// Stateless functions on plain values.
#pragma once

#include <optional>

namespace ZEL {

struct Redundancy {
  unsigned short data;
  unsigned short package;
};

// Whether the tolerance leaves no single point of failure (code 2 and above).
bool noSinglePointOfFailure(int tolerance);

// The redundancy of a volume: codes 1 to 11; none for 0, above 11 and negative.
std::optional<Redundancy> volumeRedundancy(int tolerance);

// The redundancy of a setting: codes 1 to 9; none for 0, above 9 and negative.
std::optional<Redundancy> settingRedundancy(int tolerance);

}  // namespace ZEL
