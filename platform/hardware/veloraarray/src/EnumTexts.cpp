/*
 * Turns storage codes into text along one path: each function of EnumTexts picks the table and the
 * label for its kind of code, and lookUp searches that table. A known code gives the bare text of
 * its row; the label appears only in the fallback text for a code without a row. The tables are
 * constant and nothing is kept between calls, so no call order matters. Every function takes a
 * plain int, so the compiler cannot notice a code handed to the function of another kind; the
 * result is then a wrong name or a fallback text.
 */
#include "EnumTexts.h"

#include "VeloraArrayEnums.h"

#include <cstddef>
#include <cstdio>

namespace {

// One row of a table. The text is a string literal, so it lives as long as the program and needs
// no owner; lookUp copies it into the string it returns.
struct CodeText {
  int code;
  const char* text;
};

// Scans from the front, so the order of the rows matters only if two of them share a code, when
// the earlier one wins. N is deduced from the array, so a table grows by one row with no count or
// end marker to update. A code that gets no row still compiles and comes out as the fallback text.
template <std::size_t N>
std::string lookUp(const CodeText (&table)[N], int code, const char* what) {
  for (const CodeText& entry : table) {
    if (entry.code == code) return entry.text;
  }
  // The longest labels passed in have 19 characters; with -2147483648 and its eight hex digits the
  // text takes 44 characters plus the terminator. Labels of up to 38 characters fit whole;
  // snprintf would cut a longer text short, not write past the end.
  char buffer[64];
  // %x takes an unsigned value, hence the cast: -1 is printed as "-1 (0xffffffff)".
  std::snprintf(buffer, sizeof buffer, "%s %d (0x%x)", what, code, static_cast<unsigned>(code));
  return buffer;
}

const CodeText kOperationalStatusTexts[] = {{kControllerOperationalStatusOk, "OK"},
                                            {kControllerOperationalStatusDegraded, "Degraded"},
                                            {kControllerOperationalStatusFailed, "Failed"},
                                            {kControllerOperationalStatusUnknown, "Unknown"}};
const CodeText kVxrSupportedTypeTexts[] = {{kVxrSupportUnknown, "Unknown"},
                                           {kVxrNotSupported, "Not Supported"},
                                           {kVxrSupported, "Supported"}};
const CodeText kBatteryStatusTexts[] = {{kBatteryStatusUnknown, "Unknown"},
                                        {kBatteryStatusOk, "OK"},
                                        {kBatteryStatusFailed, "Failed"},
                                        {kBatteryStatusCharging, "Charging"},
                                        {kBatteryStatusNotPresent, "Not Present"}};
const CodeText kCacheBoardPresentTexts[] = {{kCacheBoardPresenceUnknown, "Unknown"},
                                            {kCacheBoardPresent, "Present"},
                                            {kCacheBoardNotPresent, "Not Present"}};
// Three answers instead of yes or no, so a battery whose presence is unknown is not printed as "No
// Battery".
const CodeText kCacheHasBatteryTexts[] = {{kCacheBatteryUnknown, "Unknown"},
                                          {kCacheHasBattery, "Has Battery"},
                                          {kCacheHasNoBattery, "No Battery"}};
const CodeText kCacheStatusTexts[] = {{kCacheStatusUnknown, "Unknown"},
                                      {kCacheStatusOk, "OK"},
                                      {kCacheStatusTemporarilyDisabled, "Temporarily Disabled"},
                                      {kCacheStatusFailed, "Failed"}};
// Serves both rebuildPriority and expandPriority, so a changed text or an added row shows in both.
// The rows use the rebuild constants, so an expand priority gets the right name only if it uses
// the same numbers.
const CodeText kPriorityTexts[] = {{kRebuildPriorityUnknown, "Unknown"},
                                   {kRebuildPriorityLow, "Low"},
                                   {kRebuildPriorityMedium, "Medium"},
                                   {kRebuildPriorityHigh, "High"}};
// Unlike kCacheStatusTexts, this table has no "Unknown" row: a state without a row comes out as
// "Cache State" and its number. Some rows differ only in the cause, such as disabled by
// configuration, by error or by host, so their texts must stay distinct for a log to tell them
// apart.
const CodeText kCacheStateTexts[] = {
    {kCacheStateOk, "OK"},
    {kCacheStateEnabled, "Enabled"},
    {kCacheStateDisabledByConfiguration, "Disabled by Configuration"},
    {kCacheStateDisabledByError, "Disabled by Error"},
    {kCacheStateBatteryLow, "Battery Low"},
    {kCacheStateBatteryFailed, "Battery Failed"},
    {kCacheStateBoardMissing, "Board Missing"},
    {kCacheStateBoardMismatch, "Board Mismatch"},
    {kCacheStateMemoryError, "Memory Error"},
    {kCacheStateWriteBackDisabled, "Write-back Disabled"},
    {kCacheStateBackupFailed, "Backup Failed"},
    {kCacheStateBackupPowerFailed, "Backup Power Failed"},
    {kCacheStateNotConfigured, "Not Configured"},
    {kCacheStateCapacitorCharging, "Capacitor Charging"},
    {kCacheStateBackupReady, "Backup Ready"},
    {kCacheStateCapacitorFailed, "Capacitor Failed"},
    {kCacheStateOverTemperature, "Over Temperature"},
    {kCacheStateFirmwareMismatch, "Firmware Mismatch"},
    {kCacheStateRecoveryPending, "Recovery Pending"},
    {kCacheStateDataLost, "Data Lost"},
    {kCacheStateDisabledByHost, "Disabled by Host"}};
// "Unknown Extended Status" is the name of a known code. A code without a row gives "Disk Status"
// and its number instead, so a log keeps the two cases apart.
const CodeText kDiskStatusTexts[] = {{kDiskStatusOk, "OK"},
                                     {kDiskStatusPredictiveFailure, "Predictive Failure"},
                                     {kDiskStatusFailed, "Failed"},
                                     {kDiskStatusFailedAllPaths, "Failed on All Paths"},
                                     {kDiskStatusEraseQueued, "Erase Queued"},
                                     {kDiskStatusErasing, "Erasing"},
                                     {kDiskStatusErased, "Erased"},
                                     {kDiskStatusFailedOnePath, "Failed on One Path"},
                                     {kDiskStatusUnknownExtended, "Unknown Extended Status"},
                                     {kDiskStatusRebuilding, "Rebuilding"},
                                     {kDiskStatusWornOut, "Worn Out"},
                                     {kDiskStatusNotAuthenticated, "Not Authenticated"}};
const CodeText kSsdWearStatusTexts[] = {
    {kSsdWearUnknown, "Unknown"},        {kSsdWearOk, "OK"},
    {kSsdWearWarning, "Wear Warning"},   {kSsdWearLow, "Wear Low"},
    {kSsdWearCritical, "Wear Critical"}, {kSsdWornOut, "Worn Out"}};
// Only 0 has a name here; any other reason goes through the fallback and keeps its number, so 17
// gives "Failure Reason 17 (0x11)".
const CodeText kFailureReasonTexts[] = {{0, "None"}};
const CodeText kDiskConfigurationTexts[] = {{kDiskConfigUnknown, "Unknown"},
                                            {kDiskConfigUnassigned, "Unassigned"},
                                            {kDiskConfigData, "Data"},
                                            {kDiskConfigSpare, "Spare"}};
const CodeText kLogicalDiskStatusTexts[] = {
    {kLogicalDiskStatusUnknown, "Unknown"},
    {kLogicalDiskStatusOk, "OK"},
    {kLogicalDiskStatusFailed, "Failed"},
    {kLogicalDiskStatusUnavailable, "Unavailable"},
    {kLogicalDiskStatusDegraded, "Degraded"},
    {kLogicalDiskStatusReadyForRebuild, "Ready for Rebuild"},
    {kLogicalDiskStatusRebuilding, "Rebuilding"},
    {kLogicalDiskStatusWrongDiskReplaced, "Wrong Disk Replaced"},
    {kLogicalDiskStatusDiskBadlyConnected, "Disk Badly Connected"},
    {kLogicalDiskStatusExpanding, "Expanding"},
    {kLogicalDiskStatusNotYetAvailable, "Not Yet Available"},
    {kLogicalDiskStatusWaitingToExpand, "Waiting to Expand"},
    {kLogicalDiskStatusDisabled, "Disabled"},
    {kLogicalDiskStatusDiskRemoved, "Disk Removed"},
    {kLogicalDiskStatusErasing, "Erasing"},
    {kLogicalDiskStatusReserved, "Reserved"},
    {kLogicalDiskStatusSpareRebuildReady, "Spare Rebuild Ready"},
    {kLogicalDiskStatusSpareRebuilding, "Spare Rebuilding"}};
// No fault tolerance and RAID 0 are separate codes with separate texts, although RAID 0 has no
// redundancy either; a test for one code does not cover the other.
const CodeText kToleranceTexts[] = {{kToleranceNone, "No Fault Tolerance"},
                                    {kToleranceRaid0, "RAID 0"},
                                    {kToleranceRaid1, "RAID 1"},
                                    {kToleranceRaid10, "RAID 1+0"},
                                    {kToleranceRaid5, "RAID 5"},
                                    {kToleranceRaid50, "RAID 50"},
                                    {kToleranceRaid1Spanned, "RAID 1 Spanned"},
                                    {kToleranceRaid6, "RAID 6"},
                                    {kToleranceRaid60, "RAID 60"},
                                    {kToleranceRaid6Wide, "RAID 6 Wide"},
                                    {kToleranceRaid1Paired, "RAID 1 Paired"},
                                    {kToleranceRaid10Paired, "RAID 1+0 Paired"}};
// This table and the fan, power supply and sensor tables after it have no row for an unknown
// status, so an unlisted code shows up with its label and number.
const CodeText kEnclosureStatusTexts[] = {{kEnclosureStatusOk, "OK"},
                                          {kEnclosureStatusDegraded, "Degraded"},
                                          {kEnclosureStatusFailed, "Failed"}};
const CodeText kFanStatusTexts[] = {
    {kFanStatusOk, "OK"}, {kFanStatusDegraded, "Degraded"}, {kFanStatusFailed, "Failed"}};
const CodeText kPowerSupplyStatusTexts[] = {{kPowerSupplyRedundancyLost, "Redundancy Lost"},
                                            {kPowerSupplyOk, "OK"},
                                            {kPowerSupplyFailed, "Failed"}};
const CodeText kTempSensorStatusTexts[] = {
    {kTempSensorOk, "OK"}, {kTempSensorWarning, "Warning"}, {kTempSensorCritical, "Critical"}};

}  // namespace

// Nothing ties the label to the table at compile time, here or in the functions below. A label
// that does not fit its table would show only for codes without a row, so it is easily missed when
// a function is copied.
std::string EnumTexts::controllerOperationalStatus(int code) {
  return lookUp(kOperationalStatusTexts, code, "Operational Status");
}
std::string EnumTexts::vxrSupportedType(int code) {
  return lookUp(kVxrSupportedTypeTexts, code, "Support Type");
}
std::string EnumTexts::batteryStatus(int code) {
  return lookUp(kBatteryStatusTexts, code, "Battery Status");
}
std::string EnumTexts::cacheBoardPresent(int code) {
  return lookUp(kCacheBoardPresentTexts, code, "Cache Board");
}
std::string EnumTexts::cacheHasBattery(int code) {
  return lookUp(kCacheHasBatteryTexts, code, "Cache Battery");
}
std::string EnumTexts::cacheStatus(int code) {
  return lookUp(kCacheStatusTexts, code, "Cache Status");
}
// The label is the same as in expandPriority, so the fallback text alone does not tell which of
// the two priorities the number belongs to; the caller has to say so.
std::string EnumTexts::rebuildPriority(int code) {
  return lookUp(kPriorityTexts, code, "Priority");
}
std::string EnumTexts::expandPriority(int code) {
  return lookUp(kPriorityTexts, code, "Priority");
}
std::string EnumTexts::cacheState(int code) {
  return lookUp(kCacheStateTexts, code, "Cache State");
}
std::string EnumTexts::diskStatus(int code) {
  return lookUp(kDiskStatusTexts, code, "Disk Status");
}
std::string EnumTexts::ssdWearStatus(int code) {
  return lookUp(kSsdWearStatusTexts, code, "Wear Status");
}
std::string EnumTexts::diskLastFailureReason(int code) {
  return lookUp(kFailureReasonTexts, code, "Failure Reason");
}
std::string EnumTexts::diskConfiguration(int code) {
  return lookUp(kDiskConfigurationTexts, code, "Configuration");
}
std::string EnumTexts::logicalDiskStatus(int code) {
  return lookUp(kLogicalDiskStatusTexts, code, "Logical Disk Status");
}
std::string EnumTexts::tolerance(int code) {
  return lookUp(kToleranceTexts, code, "Fault Tolerance");
}
std::string EnumTexts::enclosureStatus(int code) {
  return lookUp(kEnclosureStatusTexts, code, "Enclosure Status");
}
std::string EnumTexts::fanStatus(int code) {
  return lookUp(kFanStatusTexts, code, "Fan Status");
}
std::string EnumTexts::powerSupplyStatus(int code) {
  return lookUp(kPowerSupplyStatusTexts, code, "Power Supply Status");
}
std::string EnumTexts::tempSensorStatus(int code) {
  return lookUp(kTempSensorStatusTexts, code, "Temperature Status");
}
