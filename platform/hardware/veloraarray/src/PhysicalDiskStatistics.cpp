/*
 * Ties the position of a drive counter to its CIM property name and its member through one table
 * of member pointers. The name lookup, the read, the write and the comparison go through that
 * table, so a row added there, with kCounterCount raised to match, reaches all of them.
 */
#include "PhysicalDiskStatistics.h"

namespace {

using Counter = std::uint64_t PhysicalDiskStatistics::*;

struct CounterField {
  const char* propertyName;
  Counter member;
};

// The row order is the position that the accessors take. An extra row does not compile, but a
// missing one leaves a null name and a null member pointer at the end, which operator== would go
// through.
const CounterField kCounters[PhysicalDiskStatistics::kCounterCount] = {
    {"AbortedCommands", &PhysicalDiskStatistics::abortedCommands},
    {"BadTargetErrors", &PhysicalDiskStatistics::badTargetErrors},
    {"ECCRecoveredReadErrors", &PhysicalDiskStatistics::eccRecoveredReadErrors},
    {"FormatErrors", &PhysicalDiskStatistics::formatErrors},
    {"HardReadErrors", &PhysicalDiskStatistics::hardReadErrors},
    {"HardWriteErrors", &PhysicalDiskStatistics::hardWriteErrors},
    {"HardwareErrors", &PhysicalDiskStatistics::hardwareErrors},
    {"HotPlugCount", &PhysicalDiskStatistics::hotPlugCount},
    {"MediaFailures", &PhysicalDiskStatistics::mediaFailures},
    {"NotReadyErrors", &PhysicalDiskStatistics::notReadyErrors},
    {"OtherTimeOuts", &PhysicalDiskStatistics::otherTimeOuts},
    {"SCSIBusFaults", &PhysicalDiskStatistics::scsiBusFaults},
    {"SectorsRead", &PhysicalDiskStatistics::sectorsRead},
    {"SectorsWritten", &PhysicalDiskStatistics::sectorsWritten},
    {"SeekCount", &PhysicalDiskStatistics::seekCount},
    {"SeekErrors", &PhysicalDiskStatistics::seekErrors},
    {"SpinUpErrors", &PhysicalDiskStatistics::spinUpErrors},
    {"DRQTimeOuts", &PhysicalDiskStatistics::drqTimeOuts},
    {"RetryRecoveredReadErrors", &PhysicalDiskStatistics::retryRecoveredReadErrors},
    {"RetryRecoveredWriteErrors", &PhysicalDiskStatistics::retryRecoveredWriteErrors},
    {"FailedReadRecovers", &PhysicalDiskStatistics::failedReadRecovers},
    {"FailedWriteRecovers", &PhysicalDiskStatistics::failedWriteRecovers},
    {"ServiceHours", &PhysicalDiskStatistics::serviceHours},
};

}  // namespace

constexpr std::uint64_t PhysicalDiskStatistics::kNoValue;
constexpr std::size_t PhysicalDiskStatistics::kCounterCount;

const char* PhysicalDiskStatistics::propertyName(std::size_t position) {
  return position < kCounterCount ? kCounters[position].propertyName : nullptr;
}

// A position out of range gives kNoValue, the same answer as a counter without a value.
std::uint64_t PhysicalDiskStatistics::counter(std::size_t position) const {
  return position < kCounterCount ? this->*kCounters[position].member : kNoValue;
}

// A position out of range changes nothing.
void PhysicalDiskStatistics::setCounter(std::size_t position, std::uint64_t value) {
  if (position < kCounterCount) this->*kCounters[position].member = value;
}

// A counter at kNoValue equals another at kNoValue, and differs from one that is 0.
bool PhysicalDiskStatistics::operator==(const PhysicalDiskStatistics& other) const {
  for (const CounterField& field : kCounters) {
    if (this->*field.member != other.*field.member) return false;
  }
  return true;
}
