/*
 * Publishes what redundancy a logical drive's fault tolerance gives, as a setting that cannot be
 * changed. getInstance finds the drive in the last poll, takes its tolerance and derives the name
 * and redundancy values from that number alone. The identity comes from the stored serial number,
 * so the path can be built even when the drive has gone.
 */
#include "volumes/ZEL_VLStorageSetting.h"

#include "volumes/DriveRedundancy.h"

#include <optional>

namespace ZEL {
namespace {

// ChangeableType 0: fixed, not changeable.
const unsigned short kChangeableTypeFixed = 0;
const unsigned char kNoDeltaReservation = 0;

// Goal, maximum and minimum of `name`, all three `value`.
void addGoalMaxMin(const CmpiCpp::CmpiInstance& instance, const std::string& name,
                   unsigned short value) {
  // The suffix completes the property name: "DataRedundancy" yields DataRedundancyGoal,
  // DataRedundancyMax and DataRedundancyMin.
  instance.addProperty(name + "Goal", value);
  instance.addProperty(name + "Max", value);
  instance.addProperty(name + "Min", value);
}

}  // namespace

ZEL_VLStorageSetting::ZEL_VLStorageSetting(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber,
                                           const VeloraArrayLogicalDisk& drive,
                                           VeloraArrayController* controller)
    : LogicalDriveElement(logger, nameSpace, controllerNumber, drive, controller, kClassName) {}

KeyList ZEL_VLStorageSetting::keys(const VeloraArrayControllerData& /*data*/) const {
  return KeyList(kClassName).add("InstanceID", std::string(kClassName) + "-" + getSerialNumber());
}

CmpiCpp::CmpiObjectPath ZEL_VLStorageSetting::getPath() {
  return pathOfFixedKeys();
}

CmpiCpp::CmpiInstance ZEL_VLStorageSetting::getInstance() {
  // The lookup comes before the instance is created, so a missing drive is detected before any
  // property is written.
  const int tolerance = findDrive().drive.getTolerance();
  // An empty record is enough because keys() ignores its argument; if the key ever used controller
  // data, this would have to pass the real record.
  CmpiCpp::CmpiInstance instance = newKeyedInstance(VeloraArrayControllerData());
  instance.addProperty("ChangeableType", kChangeableTypeFixed);
  instance.addProperty("DeltaReservationGoal", kNoDeltaReservation);
  instance.addProperty("DeltaReservationMax", kNoDeltaReservation);
  instance.addProperty("DeltaReservationMin", kNoDeltaReservation);
  instance.addProperty("ElementName", VeloraArrayLogicalDisk::toleranceToStr(tolerance));
  instance.addProperty("NoSinglePointOfFailure", noSinglePointOfFailure(tolerance));
  const std::optional<Redundancy> redundancy = settingRedundancy(tolerance);
  // A tolerance without known redundancy leaves all six properties out instead of reporting zeros.
  if (redundancy) {
    addGoalMaxMin(instance, "DataRedundancy", redundancy->data);
    addGoalMaxMin(instance, "PackageRedundancy", redundancy->package);
  }
  return instance;
}

}  // namespace ZEL
