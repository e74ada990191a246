/*
 * Publishes one physical disk as a view instance, finding it by list position and not by identity.
 * The constructor looks the disk up once to fix the DeviceID, from which the keys and so the path
 * are built. Each getInstance looks it up again and adds health, size and a descriptive name. If
 * the lookup fails, the instance still goes out with its keys and caption, but without health or
 * size.
 */
#include "views/KXVC_VLStorageExtent.h"

#include "VeloraArrayEnums.h"
#include "ZEL/ZELUtil.h"
#include "core/base/StorageIdentifiers.h"

#include <vector>

namespace ZEL {
namespace {

const char* const kSystemClass = "ZEL_ComputerSystem";
const char* const kConstructed = "KXVC_VLStorageExtent::KXVC_VLStorageExtent";

// The configurations whose role the ElementName shows.
bool showsRole(int configuration) {
  // Any other configuration leaves the role part out of the name altogether.
  return configuration == kDiskConfigUnassigned || configuration == kDiskConfigData ||
         configuration == kDiskConfigSpare;
}

}  // namespace

// The call to announced sits inside the base-class argument, so its line is logged before the base
// constructor runs. The DeviceID is set in the body because it needs the controller, the
// controller number and the disk position to be in place already.
KXVC_VLStorageExtent::KXVC_VLStorageExtent(Logger& logger, const std::string& nameSpace,
                                           int controllerNumber, unsigned int physicalDiskIndex,
                                           VeloraArrayController* controller)
    : ViewElement(announced(logger, kConstructed), nameSpace, controllerNumber, controller,
                  kClassName),
      _physicalDiskIndex(physicalDiskIndex) {
  _setDeviceID();
}

KeyList KXVC_VLStorageExtent::viewKeys() const {
  return KeyList(kClassName)
      .addCreationClassName()
      .add("DeviceID", _deviceID)
      .add("SystemCreationClassName", kSystemClass)
      .add("SystemName", ZELUtil::getHostName());
}

CmpiCpp::CmpiObjectPath KXVC_VLStorageExtent::getPath() {
  logger().info("KXVC_VLStorageExtent::getPath");
  return ViewElement::getPath();
}

// Turns the controller's found or not found answer into the 0 or -1 that the callers test.
int KXVC_VLStorageExtent::_getPhysicalDisk(VeloraArrayPhysicalDisk& disk) const {
  return controller()->getPhysicalDiskAt(_physicalDiskIndex, disk) ? 0 : -1;
}

// Runs only from the constructor. Calling it later could change a key, and with it the path under
// which clients know the view.
void KXVC_VLStorageExtent::_setDeviceID() {
  VeloraArrayPhysicalDisk disk;
  if (_getPhysicalDisk(disk) == 0) {
    // The drive's DeviceID rule: model and serial, or controller, box and bay
    // for a disk without a serial number.
    _deviceID = std::string(kClassName) + "-" + diskDeviceId(controllerNumber(), disk);
  } else {
    // No disk stands at the position, so the caption serves as the key, built from position and
    // controller number alone.
    _deviceID = caption();
  }
}

// Positions count from 0 but the text counts from 1, so position 0 on controller 2 gives "Disk 1
// on KXVL2".
std::string KXVC_VLStorageExtent::caption() const {
  return "Disk " + std::to_string(_physicalDiskIndex + 1) + " on KXVL" +
         std::to_string(controllerNumber());
}

// With port "1I", box 1, bay 3 and 1953525168 blocks of 512 bytes the text begins " : Port 1I Box
// 1 Bay 3 : 931GB". The role and failure parts follow only when they apply.
std::string KXVC_VLStorageExtent::diskText(const VeloraArrayPhysicalDisk& disk) {
  const auto blockSize = static_cast<std::int32_t>(disk.getBlockSize());
  const auto totalBlocks = static_cast<std::int64_t>(disk.getTotalBlocks());
  std::string text = " : Port " + disk.getPort() + " Box " + std::to_string(disk.getBox()) +
                     " Bay " + std::to_string(disk.getBay()) + " : " +
                     std::to_string(viewSizeInGB(totalBlocks, blockSize)) + "GB";
  const int configuration = disk.getConfiguration();
  if (showsRole(configuration)) {
    text += " : " + VeloraArrayPhysicalDisk::diskConfigToStr(configuration) + " Disk";
  }
  // At most one failure part is added, and a status other than these two adds none.
  if (disk.getStatus() == kDiskStatusPredictiveFailure) {
    text += " : Predictive Failure";
  } else if (disk.getStatus() == kDiskStatusFailed) {
    text += " : Disk Error";
  }
  return text;
}

CmpiCpp::CmpiInstance KXVC_VLStorageExtent::getInstance() {
  logger().info("KXVC_VLStorageExtent::getInstance");
  CmpiCpp::CmpiInstance instance = newViewInstance();
  const std::string captionText = caption();
  instance.addProperty("Caption", captionText);
  std::string elementName = captionText;
  // Declared outside the branch because its serial number is read at the end even when the lookup
  // fails, in which case it is still the default-constructed disk.
  VeloraArrayPhysicalDisk disk;
  if (_getPhysicalDisk(disk) == 0) {
    instance.addProperty("HealthState", _getHealthState(disk.getStatus()));
    instance.addProperty("BlockSize", static_cast<unsigned long long>(
                                          static_cast<std::int32_t>(disk.getBlockSize())));
    instance.addProperty("NumberOfBlocks", static_cast<unsigned long long>(disk.getTotalBlocks()));
    elementName += diskText(disk);
  }
  instance.addProperty("ElementName", elementName);
  instance.addProperty("Primordial", true);
  instance.addProperty("Name", disk.getSerialNumber());
  return instance;
}

// A status without a case of its own is reported as unknown and not as healthy.
unsigned short KXVC_VLStorageExtent::_getHealthState(int status) {
  logger().info("KXVC_VLStorageExtent::_getHealthState");
  switch (status) {
    case kDiskStatusOk:
      return ViewHealth::kOk;
    case kDiskStatusPredictiveFailure:
      return ViewHealth::kDegraded;
    case kDiskStatusFailed:
      return ViewHealth::kMajorFailure;
    default:
      return ViewHealth::kUnknown;
  }
}

}  // namespace ZEL
