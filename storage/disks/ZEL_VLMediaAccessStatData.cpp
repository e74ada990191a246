/*
 * Publishes the error and usage counters of one physical disk. getInstance looks the disk up
 * again, adds the keys, then walks a table that pairs each property name with a member of
 * PhysicalDiskStatistics. Counters the disk does not report are skipped, so two disks can publish
 * different sets of properties.
 */
#include "disks/ZEL_VLMediaAccessStatData.h"

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiDateTime.h"
#include "PhysicalDiskStatistics.h"
#include "VeloraArrayFunctions.h"
#include "ZEL/ZELUtil.h"
#include "core/base/StorageIdentifiers.h"

#include <cstdint>

namespace ZEL {
namespace {

const char* const kDiskGone =
    "getInstance,findPhysicalDiskInVector could not find drive based on serial # or location";

// The counters in the order the instance publishes them, each as a uint64
// property of its name.
struct Counter {
  const char* name;
  // A pointer to member, so that one loop can read every counter from whichever statistics object
  // it is given.
  std::uint64_t PhysicalDiskStatistics::*value;
};

// A new row is enough to publish another counter, provided its member is a std::uint64_t. The
// names are what clients see, so changing one changes the published property.
const Counter kCounters[] = {
    {"AbortedCommands", &PhysicalDiskStatistics::abortedCommands},
    {"BadTargetErrors", &PhysicalDiskStatistics::badTargetErrors},
    {"ECCRecoveredReadErrors", &PhysicalDiskStatistics::eccRecoveredReadErrors},
    {"FormatErrors", &PhysicalDiskStatistics::formatErrors},
    {"HardReadErrors", &PhysicalDiskStatistics::hardReadErrors},
    {"HardWriteErrors", &PhysicalDiskStatistics::hardWriteErrors},
    {"HardwareErrors", &PhysicalDiskStatistics::hardwareErrors},
    {"HotPlugCount", &PhysicalDiskStatistics::hotPlugCount},
    {"MediaFailures", &PhysicalDiskStatistics::mediaFailures},
    {"NotReadyErrors", &PhysicalDiskStatistics::notReadyErrors},
    {"OtherTimeOuts", &PhysicalDiskStatistics::otherTimeOuts},
    {"SCSIBusFaults", &PhysicalDiskStatistics::scsiBusFaults},
    {"SectorsRead", &PhysicalDiskStatistics::sectorsRead},
    {"SectorsWritten", &PhysicalDiskStatistics::sectorsWritten},
    {"SeekCount", &PhysicalDiskStatistics::seekCount},
    {"SeekErrors", &PhysicalDiskStatistics::seekErrors},
    {"SpinUpErrors", &PhysicalDiskStatistics::spinUpErrors},
    {"DRQTimeOuts", &PhysicalDiskStatistics::drqTimeOuts},
    {"RetryRecoveredReadErrors", &PhysicalDiskStatistics::retryRecoveredReadErrors},
    {"RetryRecoveredWriteErrors", &PhysicalDiskStatistics::retryRecoveredWriteErrors},
    {"FailedReadRecovers", &PhysicalDiskStatistics::failedReadRecovers},
    {"FailedWriteRecovers", &PhysicalDiskStatistics::failedWriteRecovers},
    {"ServiceHours", &PhysicalDiskStatistics::serviceHours},
};

// SampleInterval: the counters are totals, not samples over an interval.
const unsigned long long kNoInterval = 0;

}  // namespace

ZEL_VLMediaAccessStatData::ZEL_VLMediaAccessStatData(Logger& logger, const std::string& nameSpace,
                                                     int controllerNumber,
                                                     const VeloraArrayPhysicalDisk& disk,
                                                     VeloraArrayController* controller)
    : DiskElement(logger, nameSpace, controllerNumber, disk, controller, kClassName, kDiskGone) {}

// Uses the kept identity and ignores the controller data, which lets getInstance pass an empty
// object. Without a serial number, controller 1, box 2, bay 5 gives
// "ZEL_VLMediaAccessStatData-1-2:5".
KeyList ZEL_VLMediaAccessStatData::keys(const VeloraArrayControllerData& /*data*/) const {
  return KeyList(kClassName)
      .add("InstanceID",
           std::string(kClassName) + "-" + diskDeviceId(controllerNumber(), identity()));
}

CmpiCpp::CmpiInstance ZEL_VLMediaAccessStatData::getInstance() {
  CmpiCpp::CmpiInstance instance = newInstance();
  // Looked up before any property is added; when the disk is gone the request ends here with
  // status 100.
  const VeloraArrayPhysicalDisk disk = findDisk();
  keys(VeloraArrayControllerData()).addTo(instance);
  const CmpiCpp::CmpiBroker broker(ZELUtil::getBroker());
  // SampleInterval is a CIM datetime, so the zero is turned into one through the broker instead of
  // being added as a number.
  instance.addProperty("SampleInterval", CmpiCpp::makeCmpiDateTime(broker, kNoInterval, true));
  instance.addProperty("ElementName", pathsToUserStr(disk.getPaths(), disk.getBay()));
  // Taken once before the loop, so all counters of an instance come from the same set.
  const PhysicalDiskStatistics statistics = disk.getDiskStatistics();
  for (const Counter& counter : kCounters) {
    const std::uint64_t value = statistics.*counter.value;
    // kNoValue marks a counter without a reading; publishing it would show clients a false count.
    if (value == PhysicalDiskStatistics::kNoValue) continue;
    // std::uint64_t may be unsigned long on some platforms, a type distinct from unsigned long
    // long; the cast fixes the type handed to addProperty.
    instance.addProperty(counter.name, static_cast<unsigned long long>(value));
  }
  return instance;
}

}  // namespace ZEL
