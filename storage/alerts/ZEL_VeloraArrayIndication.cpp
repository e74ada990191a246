/*
 * Turns a controller record into one alert message and, for the events listed in the trap table, a
 * set of trap variables, and hands both to the class's AlertSender. The message is built by
 * StorageAlertMessage::controller; the trap is made by AlertSender::trapOf from the event table,
 * the record and the function that fills in the variables. The overload with separate arguments
 * packs them into a record and calls the record overload, so both forms take the same path.
 */
#include "alerts/ZEL_VeloraArrayIndication.h"

#include "alerts/StorageAlertMessage.h"

#include <vector>

namespace ZEL {
namespace {

const AlertClass kAlertClass = {"ZEL_VeloraArrayIndication", StorageAlertMessage::kDatabaseLine,
                                10};

const int kHeartbeatEvent = 100;

const int kCacheTrap = 3038;
const int kBatteryTrap = 3040;

// Column prefixes of the trap variables (controller-level: the controller index follows).
const std::string kCtrlrHwLocationColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.20.";
const std::string kCtrlrModelColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.2.";
const std::string kAccelCtrlrIndexColumn = "1.3.6.1.4.1.32473.3.2.2.2.1.1.";
const std::string kAccelSerialNumberColumn = "1.3.6.1.4.1.32473.3.2.2.2.1.11.";
const std::string kAccelTotalMemoryColumn = "1.3.6.1.4.1.32473.3.2.2.2.1.12.";
const std::string kAccelStatusColumn = "1.3.6.1.4.1.32473.3.2.2.2.1.2.";
const std::string kAccelErrCodeColumn = "1.3.6.1.4.1.32473.3.2.2.2.1.5.";

// "vntDaCtrlrModel" of every controller.
const std::string kControllerModel = "27";
// "vntDaAccelTotalMemory" is the cache size in KiB: the size in bytes shifted by this.
const int kKiBShift = 10;

// The events that carry a trap; every other event goes out without one.
const int kByCacheState = -1;

// Rows are found by event, and each event id stands in the table once, so the order of the rows
// does not matter.
struct CacheTrap {
  int eventId;
  int trapId;
  int trapFlags;
  int accelStatus;   // "vttDaAccelStatus" (cache trap only)
  int accelErrCode;  // "vntDaAccelErrCode"; kByCacheState: cacheErrorCode(cache state)
};

// The last two values of the battery row are fillers: trapVariables reads them for kCacheTrap rows
// alone.
const CacheTrap kCacheTraps[] = {
    {8, kBatteryTrap, 16, 0, 0},             // battery failed
    {9, kCacheTrap, 8, 3, 2},                // cache OK
    {10, kCacheTrap, 12, 4, kByCacheState},  // cache degraded
    {11, kCacheTrap, 16, 5, kByCacheState},  // cache failed
};

// The cache error code of a cache state; a state not listed gives 1.
struct CacheError {
  unsigned short cacheState;
  int errorCode;
};

// Each state from 0 to 20 is listed once, grouped by no rule that the search depends on; 21 and
// above fall through to kOtherCacheError.
const CacheError kCacheErrors[] = {
    {0, 2},   {1, 2},   {14, 2},  {2, 15},  {3, 12},  {4, 4},   {5, 6},
    {6, 9},   {7, 5},   {8, 5},   {9, 13},  {10, 10}, {11, 3},  {12, 8},
    {13, 17}, {15, 21}, {16, 25}, {17, 26}, {18, 27}, {19, 28}, {20, 29},
};
const int kOtherCacheError = 1;

// Gives seven entries for either trap: five common ones, then two that hold values for the cache
// trap and absent() for the battery trap. The cache size is shifted before the cast, so 536870912
// bytes become 524288 and the largest unsigned value, 4194303 after the shift, still fits an int.
// A remainder below 1024 bytes is dropped.
std::vector<TrapVariable> trapVariables(const CacheTrap& trap, const ControllerAlert& alert) {
  const int c = alert.controllerIndex;
  std::vector<TrapVariable> variables = {
      TrapVariable::text("vntDaCtrlrHwLocation", alert.hwLocation,
                         AlertSender::variableOID(kCtrlrHwLocationColumn, c)),
      TrapVariable::text("vntDaCtrlrModel", kControllerModel,
                         AlertSender::variableOID(kCtrlrModelColumn, c)),
      TrapVariable::number("vtnDaAccelCtrlrIndex", c,
                           AlertSender::variableOID(kAccelCtrlrIndexColumn, c)),
      TrapVariable::text("vntDaAccelSerialNumber", alert.cacheSerialNumber,
                         AlertSender::variableOID(kAccelSerialNumberColumn, c)),
      TrapVariable::number("vntDaAccelTotalMemory", static_cast<int>(alert.cacheSize >> kKiBShift),
                           AlertSender::variableOID(kAccelTotalMemoryColumn, c))};
  if (trap.trapId == kCacheTrap) {
    // Event 10 with cache state 2 sends error code 15, while event 9 sends its fixed 2 whatever
    // the state is. The marker -1 cannot be mistaken for a code, since no code in the tables is
    // negative.
    const int errorCode = trap.accelErrCode == kByCacheState
                              ? ZEL_VeloraArrayIndication::cacheErrorCode(alert.cacheState)
                              : trap.accelErrCode;
    variables.push_back(TrapVariable::number("vttDaAccelStatus", trap.accelStatus,
                                             AlertSender::variableOID(kAccelStatusColumn, c)));
    variables.push_back(TrapVariable::number("vntDaAccelErrCode", errorCode,
                                             AlertSender::variableOID(kAccelErrCodeColumn, c)));
  } else {
    // The two absent entries keep the list at the same length and positions as for the cache trap.
    variables.push_back(TrapVariable::absent());
    variables.push_back(TrapVariable::absent());
  }
  return variables;
}

}  // namespace

ZEL_VeloraArrayIndication::ZEL_VeloraArrayIndication(const Logger& logger,
                                                     const std::string& nameSpace)
    : _sender(logger, nameSpace, kAlertClass) {}

// Linear search for the state: 4 gives 4, 13 gives 17, and an unlisted 21 gives 1, so there is no
// failure result to handle.
int ZEL_VeloraArrayIndication::cacheErrorCode(unsigned short cacheState) {
  for (const CacheError& error : kCacheErrors) {
    if (error.cacheState == cacheState) return error.errorCode;
  }
  return kOtherCacheError;
}

void ZEL_VeloraArrayIndication::sendIndication(
    int eventId, int controllerIndex, unsigned short cacheState, const std::string& firmwareVersion,
    const std::string& hwLocation, const std::string& manufacturer, const std::string& serialNumber,
    const std::string& model, const std::string& failureDescription, unsigned int cacheSize,
    const std::string& cacheSerialNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  // The record is filled by position, with 0 in the slot number's place. Many neighbouring fields
  // are strings, so two swapped arguments would still compile.
  sendIndication(ControllerAlert{eventId, controllerIndex, 0, cacheState, firmwareVersion,
                                 hwLocation, manufacturer, serialNumber, model, failureDescription,
                                 cacheSize, cacheSerialNumber, alertingElement},
                 context);
}

void ZEL_VeloraArrayIndication::sendIndication(const ControllerAlert& alert,
                                               const CmpiCpp::CmpiContext& context) {
  AlertMessage message = StorageAlertMessage::controller(alert);
  // The heartbeat changes are made after the message is built, so they override what the record
  // put there. Event 100 has no row in kCacheTraps and so goes out without a trap.
  if (alert.eventId == kHeartbeatEvent) {
    message.alertingElement.clear();
    message.summaryEndsInId = true;
  }
  _sender.send(message, AlertSender::trapOf(kCacheTraps, alert, trapVariables), context);
}

}  // namespace ZEL
