/*
 * Publishes a RAID controller as a CIM port controller. A getInstance call fetches the last polled
 * data once and derives the keys, location name, status and type from that one object, so they
 * agree with each other. A type that cannot be read drops only its own property.
 */
#include "controller/ZEL_VLPortController.h"

#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLPortController";

// The texts are matched by position, so this order must stay.
const ControllerStatusTexts kStatusTexts = {"Port controller is operating properly",
                                            "Port controller Degraded", "Port controller Failed",
                                            "Port controller Unknown"};

// ControllerType: other (named by OtherControllerType).
const unsigned short kControllerTypeOther = 1;

// SAS and SATA share one text, and a value outside the three cases becomes "Unknown".
const char* controllerTypeText(controllerTypeEnum type) {
  switch (type) {
    case kControllerTypeScsi:
      return "SCSI";
    case kControllerTypeSas:
    case kControllerTypeSata:
      return "SAS/SATA";
    default:
      return "Unknown";
  }
}

}  // namespace

ZEL_VLPortController::ZEL_VLPortController(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber, VeloraArrayController* controller)
    : ArraySystemDevice(logger, nameSpace, controllerNumber, controller, kClassName, "DeviceID") {}

CmpiCpp::CmpiInstance ZEL_VLPortController::getInstance() {
  const VeloraArrayControllerData data = lastData();
  const KeyList keyList = keys(data);
  CmpiCpp::CmpiInstance instance = newInstance();
  // The keys are added in two parts so that ElementName lands between SystemName and DeviceID.
  keyList.addTo(instance, {"CreationClassName", "SystemCreationClassName", "SystemName"});
  instance.addProperty("ElementName", controllerHWLocationShort(data));
  keyList.addTo(instance, {"DeviceID"});
  addStatusAndEnabledState(instance, controllerStatusTriple(data, kStatusTexts));
  instance.addProperty("ControllerType", kControllerTypeOther);
  controllerTypeEnum type{};
  // On a nonzero result ControllerType still says other, but without the text.
  if (data.getControllerType(type) == 0) {
    instance.addProperty("OtherControllerType", controllerTypeText(type));
  }
  return instance;
}

}  // namespace ZEL
