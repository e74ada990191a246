#include "ZEL/OperationalStatus.h"

#include <array>

namespace ZEL {
namespace {

constexpr int kFirstVendorValue = 0x8000;

constexpr std::array<const char*, 19> kNames = {
    "Unknown",
    "Other",
    "OK",
    "Degraded",
    "Stressed",
    "Predictive Failure",
    "Error",
    "Non-Recoverable Error",
    "Starting",
    "Stopping",
    "Stopped",
    "In Service",
    "No Contact",
    "Lost Communication",
    "Aborted",
    "Dormant",
    "Supporting Entity in Error",
    "Completed",
    "Power Mode",
};

// Severity rank of each CIM value; a higher rank is worse (see the header for the order).
constexpr std::array<int, 19> kRank = {
    2,   // 0 Unknown
    1,   // 1 Other
    0,   // 2 OK
    4,   // 3 Degraded
    3,   // 4 Stressed
    5,   // 5 Predictive Failure
    9,   // 6 Error
    11,  // 7 Non-Recoverable Error
    1,   // 8 Starting
    1,   // 9 Stopping
    6,   // 10 Stopped
    1,   // 11 In Service
    7,   // 12 No Contact
    7,   // 13 Lost Communication
    7,   // 14 Aborted
    1,   // 15 Dormant
    8,   // 16 Supporting Entity in Error
    1,   // 17 Completed
    1,   // 18 Power Mode
};

constexpr int kOutOfMapRank = 10;

bool inMap(long value) {
  return value >= 0 && value < static_cast<long>(kNames.size());
}

int rankOf(long value) {
  return inMap(value) ? kRank[static_cast<std::size_t>(value)] : kOutOfMapRank;
}

}  // namespace

operationalStatus opstatusFromUint16(unsigned short value) {
  return static_cast<operationalStatus>(value);
}

std::string opstatusToString(operationalStatus status) {
  if (inMap(status)) return kNames[status];
  return status < kFirstVendorValue ? "DMTF Reserved" : "Vendor Reserved";
}

unsigned short opstatusToHealthState(operationalStatus status) {
  switch (status) {
    case OpStatusOK:
      return 5;
    case OpStatusDegraded:
    case OpStatusStressed:
    case OpStatusPredictiveFailure:
    case OpStatusStopped:
      return 10;
    case OpStatusError:
    case OpStatusSupportingEntityInError:
      return 20;
    case OpStatusNonRecoverableError:
      return 30;
    default:
      return 0;
  }
}

operationalStatus updateWorst(operationalStatus worst, operationalStatus candidate) {
  return rankOf(candidate) > rankOf(worst) ? candidate : worst;
}

int updateWorst(int worst, int candidate) {
  return rankOf(candidate) > rankOf(worst) ? candidate : worst;
}

}  // namespace ZEL
