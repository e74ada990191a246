#include "controller/ZEL_VLArraySystem.h"

#include "CmpiCpp/CmpiData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"
#include "core/base/CimArrays.h"
#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

#include <cmpidt.h>

#include <limits>
#include <vector>

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLArraySystem";

const char* const kStatusOk = "Array is operating properly";
const char* const kStatusUnknown = "Array status is Unknown";
const char* const kControllerFailure = "Controller Failure";
const char* const kLogicalDriveFailure = "Logical Drive Failure";
const char* const kEnclosureFailure = "Storage Enclosure Failure";
const char* const kControllerProblem = "Controller Non-Failure Problem";
const char* const kPhysicalDriveProblem = "Physical Drive Non-Failure Problem";
const char* const kLogicalDriveProblem = "Logical Drive Non-Failure Problem";
const char* const kEnclosureProblem = "Storage Enclosure Non-Failure Problem";

const int kOk = 2;
const int kDegraded = 3;
const int kFailed = 6;
const int kUnknown = 0;

unsigned short healthState(int status) {
  switch (status) {
    case kOk:
      return 5;
    case kDegraded:
      return 10;
    case kFailed:
      return 20;
    default:
      return 0;
  }
}

unsigned short operationalStatus(int status) {
  return status == kOk || status == kDegraded || status == kFailed
             ? static_cast<unsigned short>(status)
             : 0;
}

// The aggregation's work value: a status and its text.
struct ArrayStatus {
  int status = kOk;
  const char* text = kStatusOk;

  void set(int newStatus, const char* newText) {
    status = newStatus;
    text = newText;
  }
  bool okOrUnknown() const { return status == kOk || status == kUnknown; }
};

void foldController(VeloraArrayControllerData data, ArrayStatus& s) {
  controllerOperationalStatusEnum value;
  if (data.getControllerOperationalStatus(value) != 0) {
    s.set(kUnknown, kStatusUnknown);
  } else if (value == 2) {
    s.set(kDegraded, kControllerProblem);
  } else if (value != 1 && value != 4) {
    s.set(kFailed, kControllerFailure);
  }
}

void foldLogicalDrives(const std::vector<VeloraArrayLogicalDisk>& drives, ArrayStatus& s) {
  for (const VeloraArrayLogicalDisk& drive : drives) {
    const int status = drive.getStatus();
    if (status > 3) {
      if (s.okOrUnknown()) s.set(kDegraded, kLogicalDriveProblem);
    } else if (status == 3) {
      s.set(kFailed, kLogicalDriveFailure);
    } else if (status < 2 && s.status == kOk) {
      s.set(kUnknown, kStatusUnknown);
    }
  }
}

void foldEnclosures(const std::vector<VeloraArrayEnclosure>& enclosures, ArrayStatus& s) {
  for (const VeloraArrayEnclosure& enclosure : enclosures) {
    const int status = enclosure.getOverallStatus();
    if (status == 6) {
      s.set(kFailed, kEnclosureFailure);
    } else if (status != 2 && s.okOrUnknown()) {
      s.set(kDegraded, kEnclosureProblem);
    }
  }
}

void foldPhysicalDrives(const std::vector<VeloraArrayPhysicalDisk>& disks, ArrayStatus& s) {
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    const int status = disk.getStatus();
    if (status != 1 && status != 0x8005 && s.okOrUnknown()) {
      s.set(kDegraded, kPhysicalDriveProblem);
    }
  }
}

// Ten times the duration, held at the largest value instead of wrapping.
unsigned tenTimes(unsigned duration) {
  const unsigned largest = std::numeric_limits<unsigned>::max();
  return duration > largest / 10 ? largest : duration * 10;
}

}  // namespace

ZEL_VLArraySystem::ZEL_VLArraySystem(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _status(kOk),
      _statusText(kStatusOk) {}

CmpiCpp::CmpiObjectPath ZEL_VLArraySystem::getPath() {
  CmpiCpp::CmpiObjectPath path = newPath();
  path.addKey("CreationClassName", kClassName);
  path.addKey("Name", makeControllerId(lastData(), controllerNumber()));
  return path;
}

CmpiCpp::CmpiInstance ZEL_VLArraySystem::getInstance() {
  const VeloraArrayControllerData data = lastData();
  const std::string id = makeControllerId(data, controllerNumber());
  CmpiCpp::CmpiInstance instance = newInstance(getPath());
  instance.addProperty("CreationClassName", kClassName);
  instance.addProperty("ElementName", controllerHWLocation(data));
  instance.addProperty("Name", id);
  instance.addProperty("NameFormat", "Other");
  instance.addProperty("OtherIdentifyingInfo", stringArray({id}));
  instance.addProperty("IdentifyingDescriptions", stringArray({"Other Vendor Specific Name"}));
  addStatusTriple(instance,
                  StatusTriple{operationalStatus(_status), healthState(_status), _statusText});
  instance.addProperty("EnabledDefault", static_cast<unsigned short>(2));
  instance.addProperty("EnabledState", static_cast<unsigned short>(5));
  instance.addProperty("RequestedState", static_cast<unsigned short>(12));
  instance.addProperty("Dedicated", uint16Array({3, 15}));
  return instance;
}

void ZEL_VLArraySystem::manageDynamic(bool indicationsEnabled,
                                      const CmpiCpp::CmpiContext& /*context*/) {
  logger().info("manageDynamic()");
  if (indicationsEnabled) logger().info("indications enabled");
  ArrayStatus s;
  foldController(lastData(), s);
  std::vector<VeloraArrayLogicalDisk> logicalDrives;
  controller()->getLastLogicalDisks(logicalDrives);
  foldLogicalDrives(logicalDrives, s);
  foldEnclosures(controller()->getLastAllEnclosures(), s);
  foldPhysicalDrives(controller()->getLastAllPhysicalDisks(), s);
  if (s.status == _status) return;
  logger().info("Array System status changed. Old: %d New %d", _status, s.status);
  if (indicationsEnabled) logger().info("Send Array System Status changed indication");
  _status = s.status;
  _statusText = s.text;
}

int ZEL_VLArraySystem::invokeMethod(const CmpiCpp::CmpiName& methodName,
                                    const CmpiCpp::CmpiArgs& inArgs) {
  int result = CMPI_RC_ERR_METHOD_NOT_FOUND;
  if (!(methodName == CmpiCpp::CmpiName("Identify"))) return result;
  try {
    const CmpiCpp::CmpiData duration = inArgs.getArg("Duration");
    if (duration.getType() == CMPI_uint32) {
      const int rc =
          controller()->identifyAllPhysicalDisks(tenTimes(duration.toCMPI().value.uint32));
      result = rc < 0 ? 2 : 0;
    }
  } catch (...) {
    logger().warn(":invokeMethod Identify, failed to extract Duration arg");
  }
  return result;
}

}  // namespace ZEL
