#include "alerts/ZEL_VeloraArrayIndication.h"

#include <memory>
#include <vector>

namespace ZEL {
namespace {

const std::string kClassName = "ZEL_VeloraArrayIndication";

const int kHeartbeatEvent = 100;
const unsigned kOidCount = 10;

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

}  // namespace

ZEL_VeloraArrayIndication::ZEL_VeloraArrayIndication(const Logger& logger,
                                                     const std::string& nameSpace)
    : _sender(logger, nameSpace, kClassName, "Creating VeloraArray Indication DB") {}

int ZEL_VeloraArrayIndication::cacheErrorCode(unsigned short cacheState) {
  switch (cacheState) {
    case 0:
    case 1:
    case 14:
      return 2;
    case 2:
      return 15;
    case 3:
      return 12;
    case 4:
      return 4;
    case 5:
      return 6;
    case 6:
      return 9;
    case 7:
    case 8:
      return 5;
    case 9:
      return 13;
    case 10:
      return 10;
    case 11:
      return 3;
    case 12:
      return 8;
    case 13:
      return 17;
    case 15:
      return 21;
    case 16:
      return 25;
    case 17:
      return 26;
    case 18:
      return 27;
    case 19:
      return 28;
    case 20:
      return 29;
    default:
      return 1;
  }
}

void ZEL_VeloraArrayIndication::sendIndication(
    int eventId, int controllerIndex, unsigned short cacheState, const std::string& firmwareVersion,
    const std::string& hwLocation, const std::string& manufacturer, const std::string& serialNumber,
    const std::string& model, const std::string& failureDescription, unsigned int cacheSize,
    const std::string& cacheSerialNumber, const std::string& alertingElement,
    const CmpiCpp::CmpiContext& context) {
  const Logger& log = _sender.logger();
  int trapFlags = StorageAlertSender::kDefaultTrapFlags;

  IndDBRec record;
  if (!_sender.findRecord(eventId, record)) return;
  log.info("Send Velora Array indication: %d", eventId);

  std::unique_ptr<KXAlertIndication> alert = _sender.makeAlert(record);
  if (eventId != kHeartbeatEvent) StorageAlertSender::setAlertingElement(*alert, alertingElement);
  StorageAlertSender::setControllerIdentity(*alert, hwLocation, firmwareVersion, manufacturer,
                                            serialNumber, model);
  const std::string summary =
      eventId == kHeartbeatEvent ? record.summary + std::to_string(alert->getId()) : record.summary;
  StorageAlertSender::setRecordFields(*alert, record, summary, context);

  CmpiCpp::CmpiInstance instance = alert->getInstance();

  log.info("set variable properties: Description: %s CacheSizeTotal: %u CacheSerialNumber: %s",
           failureDescription.c_str(), cacheSize, cacheSerialNumber.c_str());
  if (!failureDescription.empty()) {
    StorageAlertSender::addVariables(instance, {{"FailureDescription", 1, failureDescription},
                                                {"CacheSizeTotal", 5, std::to_string(cacheSize)},
                                                {"CacheSerialNumber", 1, cacheSerialNumber}});
  }

  CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(kOidCount);

  int trapId = 0;
  int accelStatus = 0;
  int accelErrCode = 0;
  switch (eventId) {
    case 8:
      trapId = kBatteryTrap;
      trapFlags = 16;
      break;
    case 9:
      trapId = kCacheTrap;
      trapFlags = 8;
      accelStatus = 3;
      accelErrCode = 2;
      break;
    case 10:
      trapId = kCacheTrap;
      trapFlags = 12;
      accelStatus = 4;
      accelErrCode = cacheErrorCode(cacheState);
      break;
    case 11:
      trapId = kCacheTrap;
      trapFlags = 16;
      accelStatus = 5;
      accelErrCode = cacheErrorCode(cacheState);
      break;
    default:
      break;
  }

  if (trapId != 0) {
    const int c = controllerIndex;
    std::vector<TrapVariable> variables = {
        TrapVariable::text("vntDaCtrlrHwLocation", hwLocation,
                           StorageAlertSender::variableOID(kCtrlrHwLocationColumn, c)),
        TrapVariable::text("vntDaCtrlrModel", kControllerModel,
                           StorageAlertSender::variableOID(kCtrlrModelColumn, c)),
        TrapVariable::number("vtnDaAccelCtrlrIndex", c,
                             StorageAlertSender::variableOID(kAccelCtrlrIndexColumn, c)),
        TrapVariable::text("vntDaAccelSerialNumber", cacheSerialNumber,
                           StorageAlertSender::variableOID(kAccelSerialNumberColumn, c)),
        TrapVariable::number("vntDaAccelTotalMemory", static_cast<int>(cacheSize >> 10),
                             StorageAlertSender::variableOID(kAccelTotalMemoryColumn, c))};
    if (trapId == kCacheTrap) {
      variables.push_back(TrapVariable::number(
          "vttDaAccelStatus", accelStatus, StorageAlertSender::variableOID(kAccelStatusColumn, c)));
      variables.push_back(
          TrapVariable::number("vntDaAccelErrCode", accelErrCode,
                               StorageAlertSender::variableOID(kAccelErrCodeColumn, c)));
    } else {
      variables.push_back(TrapVariable::absent());
      variables.push_back(TrapVariable::absent());
    }
    StorageAlertSender::addTrap(instance, oids, trapId, trapFlags, variables);
  } else {
    StorageAlertSender::addNoTrap(instance, oids);
  }

  _sender.deliver(context, instance);
}

}  // namespace ZEL
