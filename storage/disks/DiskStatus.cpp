/*
 * Translates a disk's numeric status code into health state, operational status and matching
 * texts, once by the extent's rules and once by the drive's. Both entry points ask commonStatus
 * first, then check their own extended codes, and leave what remains to basicStatus, which also
 * catches unknown codes. The functions keep no state, so the result depends on the arguments
 * alone.
 */
#include "disks/DiskStatus.h"

#include "VeloraArrayEnums.h"
#include "ZEL/CimArrays.h"

#include <optional>

namespace ZEL {
namespace {

// The CIM operational status and health state values the disks report.
const unsigned short kOpUnknown = 0;
const unsigned short kOpOk = 2;
const unsigned short kOpDegraded = 3;
const unsigned short kOpPredictiveFailure = 5;
const unsigned short kOpError = 6;
const unsigned short kHealthUnknown = 0;
const unsigned short kHealthOk = 5;
const unsigned short kHealthDegraded = 10;
const unsigned short kHealthCriticalFailure = 25;

// The first extended status code.
const int kFirstExtended = 0x8000;

const char* const kOk = "Physical Disk is operating properly";
const char* const kPredictedToFail = "Physical Disk is predicted to fail.";
const char* const kFailed = "Physical Disk has failed.";
const char* const kUnknown = "Physical Disk Unknown";
const char* const kDegraded = "Physical Disk is degraded.";
const char* const kUnknownExtended = "Physical Disk has unknown extended status.";

// The extended code in the second element of OperationalStatus: its low 16 bits.
unsigned short extendedCode(int status) {
  return static_cast<unsigned short>(status);
}

// Both lists get two entries in the same order: the general degraded state first, then the
// extended code with the text of its condition.
DiskStatus degraded(int status, const char* condition) {
  return DiskStatus{{kOpDegraded, extendedCode(status)}, kHealthDegraded, {kDegraded, condition}};
}

// The codes both the drive and the extent report alike.
std::optional<DiskStatus> commonStatus(int status) {
  switch (status) {
    case kDiskStatusFailedAllPaths:
      return DiskStatus{{kOpError, extendedCode(kDiskStatusFailedOnePath)},
                        kHealthCriticalFailure,
                        {kFailed, "Physical Disk has had a failure on all of its paths."}};
    // A rebuild counts as healthy: the first entry stays OK and only the second one tells of the
    // rebuild.
    case kDiskStatusRebuilding:
      return DiskStatus{
          {kOpOk, extendedCode(status)}, kHealthOk, {kOk, "Physical Disk data is being rebuilt."}};
    case kDiskStatusEraseQueued:
      return degraded(status, "Physical Disk has secure erase queued.");
    case kDiskStatusErasing:
      return degraded(status, "Physical Disk has secure erase in progress.");
    case kDiskStatusErased:
      return degraded(status, "Physical Disk has completed secure erase.");
    case kDiskStatusFailedOnePath:
      return degraded(status, "Physical Disk has had a failure on one of its paths.");
    default:
      // No value means that the code is not a shared one, and the caller goes on with its own
      // checks.
      return std::nullopt;
  }
}

// The codes with one element: OK, predicted failure, failed, anything else unknown.
DiskStatus basicStatus(int status) {
  switch (status) {
    case kDiskStatusOk:
      return DiskStatus{{kOpOk}, kHealthOk, {kOk}};
    case kDiskStatusPredictiveFailure:
      return DiskStatus{{kOpPredictiveFailure}, kHealthDegraded, {kPredictedToFail}};
    case kDiskStatusFailed:
      return DiskStatus{{kOpError}, kHealthCriticalFailure, {kFailed}};
    // Reached from driveStatus also by extended codes that its checks did not take; such a code
    // gives a single unknown entry without its number.
    default:
      return DiskStatus{{kOpUnknown}, kHealthUnknown, {kUnknown}};
  }
}

}  // namespace

DiskStatus extentStatus(int status) {
  // Has to come before the range check below, which would otherwise report a rebuilding disk as
  // degraded with an unknown extended status.
  if (std::optional<DiskStatus> common = commonStatus(status)) return *common;
  // Takes the whole range from 0x8000 up: 0x7FFF still goes to basicStatus. A negative code is
  // below the limit and goes there too.
  if (status >= kFirstExtended) return degraded(status, kUnknownExtended);
  return basicStatus(status);
}

DiskStatus driveStatus(int status, bool hasWearFigures, bool authenticatesCarriers) {
  if (std::optional<DiskStatus> common = commonStatus(status)) return *common;
  // Tests for one particular code, not for a range as extentStatus does, so the same extended code
  // can be degraded on the extent and unknown on the drive.
  if (status == kDiskStatusUnknownExtended) return degraded(status, kUnknownExtended);
  // Flag and code must both hold. The wear-out code of a disk without wear figures falls through
  // to basicStatus and is reported as unknown.
  if (hasWearFigures && status == kDiskStatusWornOut) {
    return DiskStatus{{kOpPredictiveFailure, extendedCode(status)},
                      kHealthDegraded,
                      {kPredictedToFail, "A Solid State wear out has occurred."}};
  }
  // Counts only when the controller authenticates carriers; otherwise this code, too, ends as
  // unknown in basicStatus.
  if (authenticatesCarriers && status == kDiskStatusNotAuthenticated) {
    return DiskStatus{{kOpDegraded, extendedCode(status)},
                      kHealthDegraded,
                      {"Physical Disk has Degraded.",
                       "The physical drive was not able to be authenticated and could not be "
                       "validated."}};
  }
  return basicStatus(status);
}

// OperationalStatus and StatusDescriptions correspond by index, so both lists of a DiskStatus must
// keep the same length and order.
void addDiskStatus(const CmpiCpp::CmpiInstance& instance, const DiskStatus& status) {
  instance.addProperty("HealthState", status.healthState);
  instance.addProperty("OperationalStatus", uint16Array(status.operationalStatus));
  instance.addProperty("StatusDescriptions", stringArray(status.descriptions));
}

}  // namespace ZEL
