// DiskStatus: the status a physical disk's drive and extent report, read from
// the disk's status code.
//
// HealthState, OperationalStatus and StatusDescriptions, where an extended
// code (one with the high bit of 16 set) adds a second element to both arrays
// that names the extended condition. The extent and the drive share the
// common codes and differ in the extended codes past the path failures: the
// extent reports every other extended code as degraded, the drive only the
// codes its disk and controller can give (wear-out, carrier authentication).
// Plain data and stateless functions.
#pragma once

#include "CmpiCpp/CmpiInstance.h"

#include <string>
#include <vector>

namespace ZEL {

struct DiskStatus {
  std::vector<unsigned short> operationalStatus;
  unsigned short healthState;
  std::vector<std::string> descriptions;
};

// The status of a disk's extent for the disk's status code.
DiskStatus extentStatus(int status);

// The status of a disk drive for the disk's status code; `hasWearFigures`:
// the disk reports solid-state wear, `authenticatesCarriers`: its controller
// authenticates drive carriers.
DiskStatus driveStatus(int status, bool hasWearFigures, bool authenticatesCarriers);

// Adds HealthState, OperationalStatus and StatusDescriptions, in that order.
void addDiskStatus(const CmpiCpp::CmpiInstance& instance, const DiskStatus& status);

}  // namespace ZEL
