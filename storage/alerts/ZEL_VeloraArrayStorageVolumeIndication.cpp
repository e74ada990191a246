#include "alerts/ZEL_VeloraArrayStorageVolumeIndication.h"

#include <memory>

namespace ZEL {
namespace {

const std::string kClassName = "ZEL_VeloraArrayStorageVolumeIndication";

const unsigned kOidCount = 7;
const int kVolumeTrap = 3034;

const std::string kCtrlrHwLocationColumn = "1.3.6.1.4.1.32473.3.2.2.1.1.20.";
const std::string kLogDrvCtlrIndexColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.1.";
const std::string kLogDrvIndexColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.2.";
const std::string kLogDrvStatusColumn = "1.3.6.1.4.1.32473.3.2.3.1.1.4.";

}  // namespace

ZEL_VeloraArrayStorageVolumeIndication::ZEL_VeloraArrayStorageVolumeIndication(
    const Logger& logger, const std::string& nameSpace)
    : _sender(logger, nameSpace, kClassName, "Creating VeloraArray Indication Storage Volume DB") {}

int ZEL_VeloraArrayStorageVolumeIndication::logicalDriveTrapStatus(int logicalDriveStatus) {
  switch (logicalDriveStatus) {
    case 0x8000:
      return 9;
    case 0x8001:
      return 12;
    case 0x8002:
      return 10;
    case 0x8003:
      return 11;
    case 0x8004:
      return 5;
    case 0x8005:
      return 4;
    case 0x8006:
      return 13;
    case 0x8007:
      return 14;
    case 0x8008:
      return 6;
    case 0x8009:
      return 7;
    case 0x800A:
      return 8;
    case 0x800B:
      return 16;
    case 0x800D:
      return 15;
    default:
      return 1;
  }
}

void ZEL_VeloraArrayStorageVolumeIndication::sendIndication(
    int eventId, const std::string& hwLocation, int controllerIndex, int logicalDriveIndex,
    int logicalDriveStatus, const std::vector<int>& previousStatus,
    const std::vector<int>& currentStatus, const std::string& failureDescription,
    const std::string& alertingElement, const CmpiCpp::CmpiContext& context) {
  const Logger& log = _sender.logger();
  int trapFlags = StorageAlertSender::kDefaultTrapFlags;

  IndDBRec record;
  if (!_sender.findRecord(eventId, record)) return;
  log.info("Send Velora Array Storage Volume indication: %d", eventId);

  std::unique_ptr<KXAlertIndication> alert = _sender.makeAlert(record);
  StorageAlertSender::setAlertingElement(*alert, alertingElement);
  StorageAlertSender::setRecordFields(*alert, record, record.summary, context);
  alert->setHWLogicalLocation(hwLocation);

  CmpiCpp::CmpiInstance instance = alert->getInstance();

  log.info("set variable names: %s", failureDescription.c_str());
  if (!failureDescription.empty()) {
    StorageAlertSender::addVariables(instance, {{"FailureDescription", 1, failureDescription}});
  }
  if (!currentStatus.empty()) {
    StorageAlertSender::addUint16Array(instance, "DeviceOperationalStatus", currentStatus);
  }
  if (!previousStatus.empty()) {
    StorageAlertSender::addUint16Array(instance, "DeviceOperationalStatusPrevious", previousStatus);
  }

  log.info("Velora Array Storage Volume - populating SNMP trap info");
  CmpiCpp::CmpiArray oids = StorageAlertSender::makeIndicationOIDs(kOidCount);

  int trapId = 0;
  int driveStatus = 0;
  switch (eventId) {
    case 1:
      trapId = kVolumeTrap;
      trapFlags = 8;
      driveStatus = 2;
      break;
    case 2:
      trapId = kVolumeTrap;
      trapFlags = 16;
      driveStatus = 3;
      break;
    case 3:
      trapId = kVolumeTrap;
      trapFlags = 12;
      driveStatus = logicalDriveTrapStatus(logicalDriveStatus);
      break;
    default:
      break;
  }

  if (trapId != 0) {
    const int c = controllerIndex;
    const int v = logicalDriveIndex + 1;
    StorageAlertSender::addTrap(
        instance, oids, trapId, trapFlags,
        {TrapVariable::text("vntDaCtrlrHwLocation", hwLocation,
                            StorageAlertSender::variableOID(kCtrlrHwLocationColumn, c)),
         TrapVariable::number("vntDaLogDrvCtlrIndex", c,
                              StorageAlertSender::variableOID(kLogDrvCtlrIndexColumn, c, v)),
         TrapVariable::number("vtnDaLogDrvIndex", v,
                              StorageAlertSender::variableOID(kLogDrvIndexColumn, c, v)),
         TrapVariable::number("vntDaLogDrvStatus", driveStatus,
                              StorageAlertSender::variableOID(kLogDrvStatusColumn, c, v))});
    log.info("Velora Array Storage Volume sending SNMP trap info");
  } else {
    StorageAlertSender::addNoTrap(instance, oids);
  }

  _sender.deliver(context, instance);
}

}  // namespace ZEL
