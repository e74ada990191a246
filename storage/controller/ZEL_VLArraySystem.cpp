/*
 * Represents the array as a whole and condenses the state of its controller, logical drives,
 * enclosures and physical drives into one status. manageDynamic folds the four sources into a
 * fresh ArrayStatus and stores the outcome when the status differs from the stored one.
 * getInstance reports that stored status beside identity data read at the time of the request, so
 * the status is as recent as the last manageDynamic run. invokeMethod passes identify requests on
 * to the controller.
 */
#include "controller/ZEL_VLArraySystem.h"

#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"
#include "ZEL/CimArrays.h"
#include "core/base/ControllerIdentity.h"
#include "core/base/ElementKeys.h"
#include "core/base/IdentifyMethod.h"
#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

#include <vector>

namespace ZEL {
namespace {

const char* const kStatusOk = "Array is operating properly";
const char* const kStatusUnknown = "Array status is Unknown";
const char* const kControllerFailure = "Controller Failure";
const char* const kLogicalDriveFailure = "Logical Drive Failure";
const char* const kEnclosureFailure = "Storage Enclosure Failure";
const char* const kControllerProblem = "Controller Non-Failure Problem";
const char* const kPhysicalDriveProblem = "Physical Drive Non-Failure Problem";
const char* const kLogicalDriveProblem = "Logical Drive Non-Failure Problem";
const char* const kEnclosureProblem = "Storage Enclosure Non-Failure Problem";

// Dedicated: storage, block server.
const unsigned short kDedicatedStorage = 3;
const unsigned short kDedicatedBlockServer = 15;

// The aggregation's work value: a status and its text.
struct ArrayStatus {
  // Starting at OK means that empty drive and enclosure lists leave the array OK.
  operationalStatus status = OpStatusOK;
  const char* text = kStatusOk;

  void set(operationalStatus newStatus, const char* newText) {
    status = newStatus;
    text = newText;
  }
  // Guards the step to Degraded: a status that is already Degraded or Error keeps its value and
  // its text.
  bool okOrUnknown() const { return status == OpStatusOK || status == OpStatusUnknown; }
};

// Sets the status without looking at the earlier one, so it has to be the first fold; run later, a
// degraded controller would overwrite an Error.
void foldController(const VeloraArrayControllerData& data, ArrayStatus& s) {
  controllerOperationalStatusEnum value;
  if (data.getControllerOperationalStatus(value) != 0) {
    s.set(OpStatusUnknown, kStatusUnknown);
  } else if (value == kControllerOperationalStatusDegraded) {
    s.set(OpStatusDegraded, kControllerProblem);
  } else if (value != kControllerOperationalStatusOk &&
             value != kControllerOperationalStatusUnknown) {
    s.set(OpStatusError, kControllerFailure);
  }
}

// Depends on the numeric order of the status constants: above Failed means a problem, below Ok
// means unknown. A failed drive sets Error whatever came before, so a problem drive followed by a
// failed one goes from Degraded to Error, and the reverse order stays at Error. Unknown replaces
// only OK.
void foldLogicalDrives(const std::vector<VeloraArrayLogicalDisk>& drives, ArrayStatus& s) {
  for (const VeloraArrayLogicalDisk& drive : drives) {
    const int status = drive.getStatus();
    if (status > kLogicalDiskStatusFailed) {
      if (s.okOrUnknown()) s.set(OpStatusDegraded, kLogicalDriveProblem);
    } else if (status == kLogicalDiskStatusFailed) {
      s.set(OpStatusError, kLogicalDriveFailure);
    } else if (status < kLogicalDiskStatusOk && s.status == OpStatusOK) {
      s.set(OpStatusUnknown, kStatusUnknown);
    }
  }
}

// A failed enclosure replaces the text of an earlier Error too: after a controller failure and a
// failed drive, the text ends as "Storage Enclosure Failure".
void foldEnclosures(const std::vector<VeloraArrayEnclosure>& enclosures, ArrayStatus& s) {
  for (const VeloraArrayEnclosure& enclosure : enclosures) {
    const int status = enclosure.getOverallStatus();
    if (status == kEnclosureStatusFailed) {
      s.set(OpStatusError, kEnclosureFailure);
    } else if (status != kEnclosureStatusOk && s.okOrUnknown()) {
      s.set(OpStatusDegraded, kEnclosureProblem);
    }
  }
}

// Physical drives raise the status to Degraded at most, and a rebuilding drive counts as healthy.
void foldPhysicalDrives(const std::vector<VeloraArrayPhysicalDisk>& disks, ArrayStatus& s) {
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    const int status = disk.getStatus();
    if (status != kDiskStatusOk && status != kDiskStatusRebuilding && s.okOrUnknown()) {
      s.set(OpStatusDegraded, kPhysicalDriveProblem);
    }
  }
}

}  // namespace

// Until the first manageDynamic run, requests see these starting values: OK and its text.
ZEL_VLArraySystem::ZEL_VLArraySystem(Logger& logger, const std::string& nameSpace,
                                     int controllerNumber, VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _status(OpStatusOK),
      _statusText(kStatusOk) {}

KeyList ZEL_VLArraySystem::keys(const VeloraArrayControllerData& data) const {
  return controllerKeys(data, controllerNumber(), kClassName, "Name");
}

CmpiCpp::CmpiInstance ZEL_VLArraySystem::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newInstance();
  addControllerIdentity(instance, keys(data), controllerHWLocation(data),
                        makeControllerId(data, controllerNumber()));
  addStatusAndEnabledState(instance, statusTriple(_status, _statusText));
  instance.addProperty("Dedicated", uint16Array({kDedicatedStorage, kDedicatedBlockServer}));
  return instance;
}

void ZEL_VLArraySystem::manageDynamic(bool indicationsEnabled,
                                      const CmpiCpp::CmpiContext& /*context*/) {
  logger().info("manageDynamic()");
  if (indicationsEnabled) logger().info("indications enabled");
  ArrayStatus s;
  // The order matters for the text as well: the first source to reach Degraded keeps its wording,
  // so a controller problem is named ahead of a drive problem.
  foldController(lastData(), s);
  // The snapshots themselves, read where they lie.
  foldLogicalDrives(*controller()->sharedLastLogicalDisks(), s);
  // The pointer is dereferenced at once, so a snapshot must exist; a temporary owner returned here
  // lives until the fold has finished.
  foldEnclosures(*controller()->sharedLastEnclosures(), s);
  foldPhysicalDrives(*controller()->sharedLastPhysicalDisks(), s);
  // The status alone decides. If it is unchanged, neither field is written, so the stored status
  // and text come from the same run.
  if (s.status == _status) return;
  logger().info("Array System status changed. Old: %d New %d", static_cast<int>(_status),
                static_cast<int>(s.status));
  if (indicationsEnabled) logger().info("Send Array System Status changed indication");
  _status = s.status;
  _statusText = s.text;
}

int ZEL_VLArraySystem::invokeMethod(const CmpiCpp::CmpiName& methodName,
                                    const CmpiCpp::CmpiArgs& inArgs) {
  // The callback captures this element, so it must not be called after the element is deleted.
  return answerIdentify(methodName, inArgs, logger(), [this](unsigned int tenths) {
    return controller()->identifyAllPhysicalDisks(tenths);
  });
}

}  // namespace ZEL
