/*
 * Publishes a logical drive as a storage volume and lets a client make its physical disks identify
 * themselves. getInstance takes one drive record from the last poll and passes it to the helpers,
 * which translate raw status, tolerance and volume type into properties. invokeMethod takes the
 * other route, through answerIdentify to blinkDisks, which looks the drive up again and passes its
 * disks to the controller. The volume stores no status, so each request reflects the controller's
 * latest poll.
 */
#include "volumes/ZEL_VLStorageVolume.h"

#include "ZEL/CimArrays.h"
#include "core/base/IdentifyMethod.h"
#include "core/base/StatusTriple.h"
#include "volumes/DriveRedundancy.h"

#include <optional>
#include <string>
#include <vector>

namespace ZEL {
namespace {

// NameFormat 2: the name is a serial number.
const unsigned short kNameFormatSerialNumber = 2;

// Logical-drive statuses that read apart from the rest.
const int kDriveOk = 2;
const int kDriveFailed = 3;
const int kDriveFailedAllPaths = 4;
// A status above this one is an extended status: the drive is degraded.
const int kLastPlainStatus = 0x7FFF;
// Extended statuses whose extent is reported as not available.
const int kExtendedStatusesNotAvailable[] = {0x8004, 0x8008, 0x8009};

// OperationalStatus values.
const unsigned short kOpUnknown = 0;
const unsigned short kOpOk = 2;
const unsigned short kOpDegraded = 3;
const unsigned short kOpError = 6;
const unsigned short kOpLostAllPaths = 0x800D;
// HealthState values.
const unsigned short kHealthUnknown = 0;
const unsigned short kHealthOk = 5;
const unsigned short kHealthDegraded = 10;
const unsigned short kHealthMajorFailure = 25;
// ExtentStatus values.
const unsigned short kExtentOk = 2;
const unsigned short kExtentNotAvailable = 11;

// Volume types that pair a cache volume with its cached volume.
const int kCacheVolumeType = 2;
const int kCachedVolumeType = 3;

// Keeps the low 16 bits, as these properties are 16 bits wide. 0x8004 passes unchanged, while
// 0x18004 would also come out as 0x8004.
unsigned short low16(int value) {
  return static_cast<unsigned short>(value);
}

// The drive's status as HealthState, OperationalStatus and StatusDescriptions.
struct VolumeStatus {
  unsigned short healthState;
  std::vector<unsigned short> operationalStatus;
  std::vector<std::string> descriptions;
};

// Entries of operationalStatus and descriptions correspond by position, so both lists must keep
// the same length and order. A status that matches no case falls through to unknown.
VolumeStatus volumeStatus(int status) {
  // The general state comes first and the detail second, so a client that reads just the first
  // entry still sees an error.
  if (status == kDriveFailedAllPaths) {
    return {kHealthMajorFailure,
            {kOpError, kOpLostAllPaths},
            {"Logical Disk has failed.",
             "Logical Disk has had a failure on all of the paths to its physical drives."}};
  }
  // For example, 0x8004 gives health 10, operational status 3 followed by 0x8004 itself, and a
  // second description with the status as text.
  if (status > kLastPlainStatus) {
    return {kHealthDegraded,
            {kOpDegraded, low16(status)},
            {"Logical Disk is degraded",
             "Logical Disk Extended Status: " + VeloraArrayLogicalDisk::statusToStr(status)}};
  }
  if (status == kDriveOk) return {kHealthOk, {kOpOk}, {"Logical Disk is operating properly"}};
  if (status == kDriveFailed)
    return {kHealthMajorFailure, {kOpError}, {"Logical Disk has failed."}};
  return {kHealthUnknown, {kOpUnknown}, {"Logical Disk Unknown"}};
}

// Looks at the listed extended statuses alone: 0x8008 gives 11, whereas 0x8005, though degraded,
// gives 2.
unsigned short extentStatus(int status) {
  for (int notAvailable : kExtendedStatusesNotAvailable) {
    if (status == notAvailable) return kExtentNotAvailable;
  }
  return kExtentOk;
}

std::string elementName(const VeloraArrayLogicalDisk& drive) {
  // Volume numbers are shown one higher than the controller's, so number 0 reads "Logical Volume
  // 1". Converting to unsigned before adding keeps the sum clear of signed overflow.
  const unsigned int number = static_cast<unsigned int>(drive.getLogicalVolumeNumber()) + 1U;
  return "Logical Volume " + std::to_string(number) + " (" +
         VeloraArrayLogicalDisk::toleranceToStr(drive.getTolerance()) + ")";
}

void addRedundancy(const CmpiCpp::CmpiInstance& instance, int tolerance) {
  instance.addProperty("NoSinglePointOfFailure", noSinglePointOfFailure(tolerance));
  const std::optional<Redundancy> redundancy = volumeRedundancy(tolerance);
  // With no redundancy known for the tolerance, the two counts are left out, while
  // NoSinglePointOfFailure has already been written.
  if (!redundancy) return;
  instance.addProperty("DataRedundancy", redundancy->data);
  instance.addProperty("PackageRedundancy", redundancy->package);
}

void addStatus(const CmpiCpp::CmpiInstance& instance, int status) {
  const VolumeStatus triple = volumeStatus(status);
  instance.addProperty("HealthState", triple.healthState);
  instance.addProperty("OperationalStatus", uint16Array(triple.operationalStatus));
  instance.addProperty("StatusDescriptions", stringArray(triple.descriptions));
}

void addDriveDetails(const CmpiCpp::CmpiInstance& instance, const VeloraArrayLogicalDisk& drive) {
  const std::string osName = drive.getOSName();
  // An empty name means there is nothing to report, so the property is omitted instead of being
  // sent blank.
  if (!osName.empty()) instance.addProperty("OSName", osName);
  instance.addProperty("StripeSize", static_cast<unsigned int>(drive.getStripeSize()));
  instance.addProperty("Accelerator", low16(drive.getAcceleratorStatus()));
  instance.addProperty("Deleteable", drive.getDeleteable());
  // Zero or a negative value leaves the property out, so its presence means a percentage above
  // zero was reported.
  if (drive.getPercentComplete() > 0) {
    instance.addProperty("PercentComplete", low16(drive.getPercentComplete()));
  }
  const int volumeType = drive.getLogicalVolumeType();
  instance.addProperty("LogicalVolumeType", low16(volumeType));
  // Other volume types have no partner volume, so the related LUN and the cache state are written
  // for types 2 and 3 only.
  if (volumeType == kCacheVolumeType || volumeType == kCachedVolumeType) {
    instance.addProperty("RelatedLUN", drive.getRelatedLUN());
    instance.addProperty("CacheVolumeCacheState", drive.getCacheVolumeCacheState());
  }
}

}  // namespace

ZEL_VLStorageVolume::ZEL_VLStorageVolume(Logger& logger, const std::string& nameSpace,
                                         int controllerNumber, const VeloraArrayLogicalDisk& drive,
                                         VeloraArrayController* controller)
    : LogicalDriveElement(logger, nameSpace, controllerNumber, drive, controller, kClassName) {}

// Unlike the drive's setting, the volume's keys draw on controller data as well as the drive's
// identity, so the caller must pass a real record.
KeyList ZEL_VLStorageVolume::keys(const VeloraArrayControllerData& data) const {
  return storageVolumeKeys(data, controllerNumber(), identity());
}

CmpiCpp::CmpiInstance ZEL_VLStorageVolume::getInstance() {
  const VeloraArrayControllerData data = lastData();
  // One lookup serves the whole instance, so size, status and name come from the same record. The
  // reference below points into found, which must therefore stay alive until the last use of
  // drive.
  const FoundDrive found = findDrive();
  const VeloraArrayLogicalDisk& drive = found.drive;
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("Name", drive.getSerialNumber());
  instance.addProperty("NameFormat", kNameFormatSerialNumber);
  instance.addProperty("ConsumableBlocks", static_cast<unsigned long long>(0));
  instance.addProperty("BlockSize", static_cast<unsigned long long>(drive.getBlockSize()));
  instance.addProperty("DeltaReservation", static_cast<unsigned char>(0));
  instance.addProperty("NumberOfBlocks", static_cast<unsigned long long>(drive.getTotalBlocks()));
  instance.addProperty("IsBasedOnUnderlyingRedundancy", false);
  instance.addProperty("FaultTolerance", low16(drive.getTolerance()));
  instance.addProperty("ElementName", elementName(drive));
  addRedundancy(instance, drive.getTolerance());
  addStatus(instance, drive.getStatus());
  addEnabledState(instance);
  instance.addProperty("ExtentStatus", uint16Array({extentStatus(drive.getStatus())}));
  addDriveDetails(instance, drive);
  // The casts match the arguments to the %ld and %d in the format; passing the wider types as they
  // are would not fit it.
  logger().info("logical volume instance %ld last physicals %d", static_cast<long>(found.index),
                static_cast<int>(drive.getLastAllPhysicalDisks().size()));
  return instance;
}

int ZEL_VLStorageVolume::invokeMethod(const CmpiCpp::CmpiName& methodName,
                                      const CmpiCpp::CmpiArgs& inArgs) {
  // The callback captures this and hands blinkDisks the duration it is given, so disks are reached
  // only if answerIdentify calls it.
  return answerIdentify(methodName, inArgs, logger(),
                        [this](unsigned int tenths) { return blinkDisks(tenths); });
}

int ZEL_VLStorageVolume::blinkDisks(unsigned int tenths) const {
  const int refused = -1;
  // Uses the optional lookup, unlike getInstance, so that a drive missing from the last poll
  // becomes the return code -1 before the controller is asked for anything.
  const std::optional<VeloraArrayLogicalDisk> drive = lookUpDrive();
  if (!drive) return refused;
  // The drive record picks its own disks out of the controller's full list, so disks of other
  // drives are not passed on.
  const std::vector<VeloraArrayPhysicalDisk> disks =
      drive->logicalToAllPhysicals(controller()->getAllPhysicalDisks());
  // The controller's result is returned unchanged.
  return controller()->identifyPhysicalDisks(disks, tenths);
}

}  // namespace ZEL
