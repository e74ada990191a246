/*
 * Shows one array controller as a CIM instance and tells callers when its disk list may have
 * changed. getInstance takes one local copy of the current data and hands it to both helpers, so
 * name and health come from the same reading. The consumed change count is kept in the controller
 * object, not here, so whatever shares that controller shares the count.
 */
#include "views/KXVC_VLController.h"

#include "VeloraArrayEnums.h"

namespace ZEL {
namespace {

const char* const kNamePrefix = "hvxControllerKXVL";
// The PCI slot number of a controller on the system board.
const int kEmbeddedSlot = 0;

}  // namespace

KXVC_VLController::KXVC_VLController(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller)
    : ViewElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _name(kNamePrefix + std::to_string(controllerNumber)) {
  // Sets the baseline, so changes counted before this point do not trigger a rescan; the
  // controller pointer must not be null.
  controller->setConsumedPossibleSignificantDiskVectorChangeCount(
      controller->getPossibleSignificantDiskVectorChangeCount());
}

KeyList KXVC_VLController::viewKeys() const {
  return KeyList(kClassName).addCreationClassName().add("Name", _name);
}

bool KXVC_VLController::needsRescan() {
  // The count is read once, so the value compared is the value stored. With 4 consumed and 6
  // current, this returns true once and stores 6; both changes lead to one rescan.
  const unsigned int changes = controller()->getPossibleSignificantDiskVectorChangeCount();
  if (changes == controller()->getConsumedPossibleSignificantDiskVectorChangeCount()) {
    return false;
  }
  logger().info("Internal controller %d needs rescan.\n", controllerNumber());
  controller()->setConsumedPossibleSignificantDiskVectorChangeCount(changes);
  return true;
}

CmpiCpp::CmpiInstance KXVC_VLController::getInstance() {
  logger().info("KXVC_VLController::getInstance");
  CmpiCpp::CmpiInstance instance = newViewInstance();
  const VeloraArrayControllerData data = currentData();
  instance.addProperty("ElementName", elementName(data));
  instance.addProperty("HealthState", _getHealthState(data));
  return instance;
}

std::string KXVC_VLController::elementName(const VeloraArrayControllerData& data) const {
  std::string model;
  data.getModel(model);
  std::string name = "KX " + model + " Controller";
  int slot = 0;
  // Slot 3 on controller 1 gives " : Slot 3 : KXVL1" after the model, and slot 0 gives " :
  // Embedded : KXVL1". A failed read or negative slot adds no slot part.
  if (data.getPCISlotNumber(slot) == 0) {
    if (slot > kEmbeddedSlot) {
      name += " : Slot " + std::to_string(slot);
    } else if (slot == kEmbeddedSlot) {
      name += " : Embedded";
    }
  }
  return name + " : KXVL" + std::to_string(controllerNumber());
}

unsigned short KXVC_VLController::_getHealthState(const VeloraArrayControllerData& data) {
  logger().info("KXVC_VLController::_getHealthState");
  unsigned short health = ViewHealth::kUnknown;
  controllerOperationalStatusEnum status{};
  if (data.getControllerOperationalStatus(status) == 0) {
    logger().info("controller operational status %d", static_cast<int>(status));
    switch (status) {
      case kControllerOperationalStatusOk:
        health = ViewHealth::kOk;
        break;
      case kControllerOperationalStatusDegraded:
        health = ViewHealth::kDegraded;
        break;
      case kControllerOperationalStatusFailed:
        health = ViewHealth::kMajorFailure;
        break;
      default:
        health = ViewHealth::kUnknown;
        break;
    }
  }
  logger().info("controller health state %d", health);
  return health;
}

}  // namespace ZEL
