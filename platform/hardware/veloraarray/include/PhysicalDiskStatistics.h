// PhysicalDiskStatistics: the media-access counters of one physical disk.
//
// A plain record of exactly 23 unsigned 64-bit counters in a fixed order, returned by value
// by VeloraArrayPhysicalDisk::getDiskStatistics and filled from the disk's "statistics" in
// the hardware description. A counter with all 64 bits set (kNoValue) has no value.
#pragma once

#include <cstddef>
#include <cstdint>

struct PhysicalDiskStatistics {
  static constexpr std::uint64_t kNoValue = ~static_cast<std::uint64_t>(0);
  static constexpr std::size_t kCounterCount = 23;

  // The CIM property name of the counter at `position` (0 to kCounterCount - 1), null past
  // the end.
  static const char* propertyName(std::size_t position);

  // The counter at `position` in the order of the members below.
  std::uint64_t counter(std::size_t position) const;
  void setCounter(std::size_t position, std::uint64_t value);

  std::uint64_t abortedCommands = 0;
  std::uint64_t badTargetErrors = 0;
  std::uint64_t eccRecoveredReadErrors = 0;
  std::uint64_t formatErrors = 0;
  std::uint64_t hardReadErrors = 0;
  std::uint64_t hardWriteErrors = 0;
  std::uint64_t hardwareErrors = 0;
  std::uint64_t hotPlugCount = 0;
  std::uint64_t mediaFailures = 0;
  std::uint64_t notReadyErrors = 0;
  std::uint64_t otherTimeOuts = 0;
  std::uint64_t scsiBusFaults = 0;
  std::uint64_t sectorsRead = 0;
  std::uint64_t sectorsWritten = 0;
  std::uint64_t seekCount = 0;
  std::uint64_t seekErrors = 0;
  std::uint64_t spinUpErrors = 0;
  std::uint64_t drqTimeOuts = 0;
  std::uint64_t retryRecoveredReadErrors = 0;
  std::uint64_t retryRecoveredWriteErrors = 0;
  std::uint64_t failedReadRecovers = 0;
  std::uint64_t failedWriteRecovers = 0;
  std::uint64_t serviceHours = 0;

  bool operator==(const PhysicalDiskStatistics& other) const;
};
