/*
 * Answers requests for one disk drive: its keys, its full instance and the identify method. The
 * instance and the identify call each look the disk up again rather than use a stored copy. What
 * gets published depends on two capabilities, the disk's wear reporting and the controller's
 * carrier authentication, and each of them steers both the status and a group of properties.
 */
#include "disks/ZEL_VLDiskDrive.h"

#include "VeloraArrayEnums.h"
#include "core/base/IdentifyMethod.h"
#include "core/base/StatusTriple.h"
#include "disks/DiskStatus.h"

#include <vector>

namespace ZEL {
namespace {

const char* const kDiskGone =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";
// A text of its own, so that a failed lookup names the request it ended: invokeMethod here,
// getInstance above.
const char* const kIdentifyDiskGone =
    "invokeMethod,findPhysicalDiskInVector could not find drive based on serial # or location";

// The figures the data source gives as int, published as uint64 with their
// sign extended (-1 becomes the largest value).
unsigned long long signExtended(int value) {
  return static_cast<unsigned long long>(static_cast<long long>(value));
}

// The codes the data source gives as int, published as uint16: their low 16 bits.
unsigned short low16(int value) {
  return static_cast<unsigned short>(value);
}

}  // namespace

ZEL_VLDiskDrive::ZEL_VLDiskDrive(Logger& logger, const std::string& nameSpace, int controllerNumber,
                                 const VeloraArrayPhysicalDisk& disk,
                                 VeloraArrayController* controller)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, kClassName, kDiskGone) {}

// Unlike the firmware identities' key, this one also draws on the polled controller data and the
// controller number.
KeyList ZEL_VLDiskDrive::keys(const VeloraArrayControllerData& data) const {
  return diskDriveKeys(data, controllerNumber(), identity());
}

CmpiCpp::CmpiInstance ZEL_VLDiskDrive::getInstance() {
  // Looked up once and first, so that all the disk's properties below come from the same copy.
  const VeloraArrayPhysicalDisk disk = findDisk();
  CmpiCpp::CmpiInstance instance = newDeviceInstance(disk);
  // The wear flag passed here is the one addWearOrPowerOnHours tests, so a wear-out status appears
  // only on a drive that also publishes its wear figures.
  addDiskStatus(instance, driveStatus(disk.getStatus(), disk.getSupportsGasGauge(),
                                      controller()->getSupportsVeloraCarrierAuthentication()));
  addEnabledState(instance);
  addWearOrPowerOnHours(instance, disk);
  instance.addProperty("DriveConfiguration", low16(disk.getConfiguration()));
  instance.addProperty("DriveHasMNPData", disk.hasMNPData());
  instance.addProperty("DriveInterface", low16(disk.getInterface()));
  instance.addProperty("DrivePlacement", low16(disk.getPlacement()));
  instance.addProperty("DriveRotationalSpeed",
                       static_cast<unsigned int>(disk.getDriveRotationalSpeed()));
  instance.addProperty("NegotiatedDataWidth", static_cast<unsigned int>(disk.getNegotiatedWidth()));
  instance.addProperty("NegotiatedSpeed",
                       static_cast<unsigned long long>(disk.getNegotiatedSpeed()));
  addCarrierAuthentication(instance, disk);
  return instance;
}

void ZEL_VLDiskDrive::addWearOrPowerOnHours(const CmpiCpp::CmpiInstance& instance,
                                            const VeloraArrayPhysicalDisk& disk) const {
  // Read once for both branches: the hours appear under exactly one of two names, depending on
  // whether the disk reports wear.
  const auto powerOnHours = static_cast<unsigned long long>(disk.getTotalPowerOnHours());
  if (!disk.getSupportsGasGauge()) {
    instance.addProperty("TotalPowerOnHours", powerOnHours);
    return;
  }
  instance.addProperty("SSDTotalPowerOnHours", powerOnHours);
  // Negative figures are not filtered out: -1 is published as 18446744073709551615.
  instance.addProperty("SSDPercentageEnduranceUsed", signExtended(disk.getPercentEnduranceUsed()));
  instance.addProperty("SSDLifeRemaining", signExtended(disk.getLifeRemaining()));
  instance.addProperty("SSDWearStatus", low16(disk.getSSDWearStatus()));
}

void ZEL_VLDiskDrive::addCarrierAuthentication(const CmpiCpp::CmpiInstance& instance,
                                               const VeloraArrayPhysicalDisk& disk) const {
  // Without controller support neither property is added, so a client finds them missing rather
  // than set to a default.
  if (!controller()->getSupportsVeloraCarrierAuthentication()) return;
  const int authStatus = disk.getVeloraCarrierAuthStatus();
  instance.addProperty("VeloraDriveCarrierAuthStatus", low16(authStatus));
  // The free text goes with the "other" code only; for other codes the number has to speak for
  // itself.
  if (authStatus == kCarrierAuthOther) {
    instance.addProperty("OtherVeloraDriveCarrierAuthStatus",
                         disk.getVeloraCarrierOtherAuthStatus());
  }
}

// answerIdentify gets the method name and arguments and hands the lambda the duration. The lambda
// finds the disk anew, with the identify text for a failed lookup, and passes it on as a list of
// one, because the controller call takes several disks. The controller's result is what the lambda
// returns.
int ZEL_VLDiskDrive::invokeMethod(const CmpiCpp::CmpiName& methodName,
                                  const CmpiCpp::CmpiArgs& inArgs) {
  return answerIdentify(methodName, inArgs, logger(), [this](unsigned int tenths) {
    const std::vector<VeloraArrayPhysicalDisk> disks{findDisk(kIdentifyDiskGone)};
    return controller()->identifyPhysicalDisks(disks, tenths);
  });
}

}  // namespace ZEL
