/*
 * Turns the battery status reported by the array library into a CIM battery instance for the
 * hypervisor's view. getInstance fills the base view instance and takes both status properties
 * from one _getHealthState call, so they describe the same reading. The device ID built in the
 * constructor serves as both the DeviceID key and ElementName, so the two match.
 */
#include "views/KXVC_VLBattery.h"

#include "VeloraArrayEnums.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {
namespace {

const char* const kDevicePrefix = "Battery on KXVL";
const char* const kSystemClass = "ZEL_ComputerSystem";

// CIM battery statuses.
const unsigned short kBatteryUnknown = 2;
const unsigned short kBatteryFullyCharged = 3;
const unsigned short kBatteryPartiallyCharged = 11;

}  // namespace

KXVC_VLBattery::KXVC_VLBattery(Logger& logger, const std::string& nameSpace, int controllerNumber,
                               VeloraArrayController* controller)
    : ViewElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _deviceID(kDevicePrefix + std::to_string(controllerNumber)) {}

KeyList KXVC_VLBattery::viewKeys() const {
  return KeyList(kClassName)
      .addCreationClassName()
      .add("DeviceID", _deviceID)
      .add("SystemCreationClassName", kSystemClass)
      .add("SystemName", ZELUtil::getHostName());
}

CmpiCpp::CmpiInstance KXVC_VLBattery::getInstance() {
  logger().info("KXVC_VLBattery::getInstance");
  CmpiCpp::CmpiInstance instance = newViewInstance();
  instance.addProperty("ElementName", _deviceID);
  unsigned short healthState = ViewHealth::kUnknown;
  unsigned short batteryStatus = kBatteryUnknown;
  _getHealthState(healthState, batteryStatus);
  instance.addProperty("HealthState", healthState);
  instance.addProperty("BatteryStatus", batteryStatus);
  return instance;
}

// Both outputs are set to unknown before the read, so a failed read or an unlisted status still
// leaves defined values.
void KXVC_VLBattery::_getHealthState(unsigned short& healthState, unsigned short& batteryStatus) {
  logger().info("KXVC_VLBattery::_getHealthState");
  healthState = ViewHealth::kUnknown;
  batteryStatus = kBatteryUnknown;
  batteryStatusEnum status{};
  if (currentData().getBatteryStatus(status) == 0) {
    logger().info("Battery status %d", static_cast<int>(status));
    switch (status) {
      case kBatteryStatusOk:
        healthState = ViewHealth::kOk;
        batteryStatus = kBatteryFullyCharged;
        break;
      // Only the health changes here: a failed battery gives kMajorFailure while BatteryStatus
      // stays 2, as the status tells nothing about charge.
      case kBatteryStatusFailed:
        healthState = ViewHealth::kMajorFailure;
        break;
      // A charging battery counts as degraded, not failed, and reports 11, partially charged.
      case kBatteryStatusCharging:
        healthState = ViewHealth::kDegraded;
        batteryStatus = kBatteryPartiallyCharged;
        break;
      default:
        break;
    }
  }
  logger().info("Battery health state %d", healthState);
  logger().info("Battery charge status %d", batteryStatus);
}

}  // namespace ZEL
