/*
 * Builds the capabilities instance of a controller's pool from the controller's last polled data
 * and disk list. The array id, empty or not, decides both the key and the display name, while the
 * redundancy figures depend only on the number of data drives.
 */
#include "volumes/ZEL_VLStorageCapabilities.h"

#include <algorithm>
#include <vector>

namespace ZEL {
namespace {

const int kDataDrive = 2;
// Data-drive counts from which the redundancy grows.
const int kMirroredDrives = 2;
const int kDoublyRedundantDrives = 4;
const unsigned short kElementTypeStoragePool = 5;
const unsigned short kNoDeltaReservation = 0;
const unsigned short kOneCopy = 1;
const unsigned short kTwoCopies = 2;
// Package redundancy: how many drives may fail.
const unsigned short kNoDriveMayFail = 0;
const unsigned short kOneDriveMayFail = 1;
const unsigned short kTwoDrivesMayFail = 2;

// An odd count gives one copy and an even count two: 3 drives give 1, 4 give 2.
unsigned short dataRedundancy(int dataDrives) {
  return dataDrives % 2 == 1 ? kOneCopy : kTwoCopies;
}

// The larger threshold must be tested first, or 4 drives would stop at the lower one. 1 drive
// gives 0, 2 or 3 give 1, and 4 or more give 2.
unsigned short packageRedundancy(int dataDrives) {
  if (dataDrives >= kDoublyRedundantDrives) return kTwoDrivesMayFail;
  if (dataDrives >= kMirroredDrives) return kOneDriveMayFail;
  return kNoDriveMayFail;
}

}  // namespace

ZEL_VLStorageCapabilities::ZEL_VLStorageCapabilities(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     VeloraArrayQDLArray& array,
                                                     VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _arrayId(array.getArrayID()) {}

// For controller 1 the key ends in "-1" without an array id and in "-1-A" with the id "A", which
// keeps the two instances of one controller apart.
KeyList ZEL_VLStorageCapabilities::keys(const VeloraArrayControllerData& /*data*/) const {
  std::string id = std::string(kClassName) + "-" + std::to_string(controllerNumber());
  if (!_arrayId.empty()) id += "-" + _arrayId;
  return KeyList(kClassName).add("InstanceID", id);
}

// A nonzero result from the slot query means UNKNOWN. Otherwise a positive slot is named by the
// slot itself, while slot 0 (embedded) and a negative slot (external) are told apart by the
// controller number.
std::string ZEL_VLStorageCapabilities::controllerName(const VeloraArrayControllerData& data) const {
  const std::string number = std::to_string(controllerNumber());
  int slot = 0;
  if (data.getPCISlotNumber(slot) != 0) return "Velora Array UNKNOWN-" + number;
  if (slot > 0) return "Velora Array in Slot " + std::to_string(slot);
  if (slot == 0) return "Velora Array Embedded " + number;
  return "Velora Array External " + number;
}

int ZEL_VLStorageCapabilities::dataDriveCount() const {
  const std::vector<VeloraArrayPhysicalDisk> disks = controller()->getLastAllPhysicalDisks();
  return static_cast<int>(std::count_if(disks.begin(), disks.end(), [](const auto& disk) {
    return disk.getConfiguration() == kDataDrive;
  }));
}

CmpiCpp::CmpiInstance ZEL_VLStorageCapabilities::getInstance() {
  // One copy of the data serves both the key and the name.
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  std::string name = controllerName(data);
  if (!_arrayId.empty()) name += ": Array " + _arrayId;
  instance.addProperty("ElementName", name);
  instance.addProperty("ElementType", kElementTypeStoragePool);
  instance.addProperty("DeltaReservationDefault", kNoDeltaReservation);
  instance.addProperty("DeltaReservationMax", kNoDeltaReservation);
  instance.addProperty("DeltaReservationMin", kNoDeltaReservation);
  // Counted once, so all the figures below come from the same disk list.
  const int d = dataDriveCount();
  instance.addProperty("DataRedundancyDefault", dataRedundancy(d));
  instance.addProperty("DataRedundancyMax", dataRedundancy(d));
  instance.addProperty("DataRedundancyMin", kOneCopy);
  // Uses the same threshold as packageRedundancy, so this is true exactly when at least one drive
  // may fail.
  const bool noSinglePoint = d >= kMirroredDrives;
  instance.addProperty("NoSinglePointOfFailure", noSinglePoint);
  instance.addProperty("NoSinglePointOfFailureDefault", noSinglePoint);
  instance.addProperty("PackageRedundancyDefault", packageRedundancy(d));
  instance.addProperty("PackageRedundancyMax", packageRedundancy(d));
  instance.addProperty("PackageRedundancyMin", kNoDriveMayFail);
  return instance;
}

}  // namespace ZEL
