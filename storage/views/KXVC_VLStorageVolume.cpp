/*
 * Publishes one logical drive as a view instance, found by its position in the controller's list.
 * The constructor fixes two things: the DeviceID behind the keys, and the list positions of the
 * disks that make up the drive. Each getInstance then reads the drive afresh for health, size,
 * fault tolerance and status, and joins them with the stored member positions into the
 * ElementName. Without a drive at the position, only the keys and the caption are published.
 */
#include "views/KXVC_VLStorageVolume.h"

#include "VeloraArrayEnums.h"
#include "ZEL/ZELUtil.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kSystemClass = "ZEL_ComputerSystem";
const char* const kConstructed = "KXVC_VLStorageVolume::KXVC_VLStorageVolume";

// The statuses whose text the ElementName shows: above OK up to erasing, and
// spare rebuilding.
const int kLastTextStatus = kLogicalDiskStatusErasing;
const int kSpareRebuildingStatus = kLogicalDiskStatusSpareRebuilding;

// Relies on the numeric order of the status values: OK itself and anything below it add no text,
// and above the erasing status only spare rebuilding does. A new status value has to be placed
// with this range in mind.
bool showsStatusText(int status) {
  return (status > kLogicalDiskStatusOk && status <= kLastTextStatus) ||
         status == kSpareRebuildingStatus;
}

}  // namespace

// Both setters look the drive up through the controller and the position, so they can run only
// after the initializer list has stored them.
KXVC_VLStorageVolume::KXVC_VLStorageVolume(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber, unsigned int logicalDiskIndex,
                                           VeloraArrayController* controller)
    : ViewElement(announced(logger, kConstructed), nameSpace, controllerNumber, controller,
                  kClassName),
      _logicalDiskIndex(logicalDiskIndex) {
  _setDeviceID();
  _setMemberDiskIndexes();
}

KeyList KXVC_VLStorageVolume::viewKeys() const {
  return KeyList(kClassName)
      .addCreationClassName()
      .add("DeviceID", _deviceID)
      .add("SystemCreationClassName", kSystemClass)
      .add("SystemName", ZELUtil::getHostName());
}

CmpiCpp::CmpiObjectPath KXVC_VLStorageVolume::getPath() {
  logger().info("KXVC_VLStorageVolume::getPath");
  return ViewElement::getPath();
}

int KXVC_VLStorageVolume::_getLogicalDisk(VeloraArrayLogicalDisk& drive) const {
  return controller()->getLogicalDiskAt(_logicalDiskIndex, drive) ? 0 : -1;
}

// Hands back a place in the physical-disk list, the same numbering that the extent views use for
// their captions.
void KXVC_VLStorageVolume::_findPhysicalDiskIndex(int diskId, int& position) const {
  position = controller()->findPhysicalDiskPlace(diskId);
}

void KXVC_VLStorageVolume::_setDeviceID() {
  VeloraArrayLogicalDisk drive;
  if (_getLogicalDisk(drive) == 0) {
    _deviceID = std::string(kClassName) + "-" + removeWhitespace(drive.getSerialNumber());
  } else {
    // The fallback depends only on position and controller number, so the key can be built even
    // with no drive to read a serial number from.
    _deviceID = caption();
  }
}

// Translates the drive's disk identifiers into list positions. When the drive cannot be found the
// list stays empty, and the ElementName then has no disk part.
void KXVC_VLStorageVolume::_setMemberDiskIndexes() {
  _memberDiskIndexes.clear();
  VeloraArrayLogicalDisk drive;
  if (_getLogicalDisk(drive) != 0) return;
  // Data drives are taken before spares, and memberText keeps that order.
  for (const std::vector<int>* list : {&drive.dataDriveIds, &drive.spareDriveIds}) {
    for (int diskId : *list) {
      int position = -1;
      _findPhysicalDiskIndex(diskId, position);
      // An identifier that matches no current disk is dropped, so the list can be shorter than the
      // drive's own member lists.
      if (position != -1) _memberDiskIndexes.push_back(position);
    }
  }
}

std::string KXVC_VLStorageVolume::caption() const {
  return "Logical Volume " + std::to_string(_logicalDiskIndex + 1) + " on KXVL" +
         std::to_string(controllerNumber());
}

// Stored positions 0, 1 and 4 give " : Disk 1,2,5". The empty text marks the first entry, which
// gets the label where later ones get a comma.
std::string KXVC_VLStorageVolume::memberText() const {
  std::string text;
  for (int position : _memberDiskIndexes) {
    text += (text.empty() ? " : Disk " : ",") + std::to_string(position + 1);
  }
  return text;
}

CmpiCpp::CmpiInstance KXVC_VLStorageVolume::getInstance() {
  logger().info("KXVC_VLStorageVolume::getInstance");
  CmpiCpp::CmpiInstance instance = newViewInstance();
  std::string elementName = caption();
  VeloraArrayLogicalDisk drive;
  if (_getLogicalDisk(drive) == 0) {
    // The status is read once, so the health state and the status text at the end of the name
    // describe the same reading.
    const int status = drive.getStatus();
    instance.addProperty("HealthState", _getHealthState(status));
    const auto blockSize = static_cast<std::int32_t>(drive.getBlockSize());
    const auto totalBlocks = static_cast<std::int64_t>(drive.getTotalBlocks());
    instance.addProperty("BlockSize", static_cast<unsigned long long>(blockSize));
    instance.addProperty("NumberOfBlocks", static_cast<unsigned long long>(totalBlocks));
    elementName += " : " + VeloraArrayLogicalDisk::toleranceToStr(drive.getTolerance()) + " : " +
                   std::to_string(viewSizeInGB(totalBlocks, blockSize)) + "GB";
    // These positions date from construction, unlike the size and status around them, which were
    // just read.
    elementName += memberText();
    if (showsStatusText(status)) {
      elementName += " : " + VeloraArrayLogicalDisk::statusToStr(status);
    }
  }
  instance.addProperty("ElementName", elementName);
  return instance;
}

// The order of the tests matters: failed is checked before the range test, which would report it
// as degraded if its value lies above OK. Values below OK end up as unknown.
unsigned short KXVC_VLStorageVolume::_getHealthState(int status) {
  logger().info("KXVC_VLStorageVolume::_getHealthState");
  if (status == kLogicalDiskStatusOk) return ViewHealth::kOk;
  if (status == kLogicalDiskStatusFailed) return ViewHealth::kMajorFailure;
  if (status > kLogicalDiskStatusOk) return ViewHealth::kDegraded;
  return ViewHealth::kUnknown;
}

}  // namespace ZEL
