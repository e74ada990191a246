/*
 * Ties a storage element to its logical drive by serial number, not by position or a kept record.
 * Both lookups go through lastPolled, which copies the controller's drive list and searches it.
 * They differ only on a miss: findDrive logs and throws, lookUpDrive answers an empty optional.
 */
#include "volumes/LogicalDriveElement.h"

#include "CmpiCpp/CmpiStatus.h"
#include "VeloraArrayFunctions.h"

#include <vector>

namespace ZEL {
namespace {

// The status of a request for an element whose drive is gone, and its text.
const int kDriveGone = 100;
const char* const kDriveGoneText =
    "getInstance, findLogicalDiskInVector could not find logical based on serial #";

// A record of the serial number of `drive` alone.
VeloraArrayLogicalDisk identityOf(const VeloraArrayLogicalDisk& drive) {
  // The other fields keep the defaults of Values, so only the serial number of the result carries
  // meaning.
  VeloraArrayLogicalDisk::Values values;
  values.serialNumber = drive.getSerialNumber();
  return VeloraArrayLogicalDisk(values, {}, {});
}

}  // namespace

LogicalDriveElement::LogicalDriveElement(Logger& logger, const std::string& nameSpace,
                                         int controllerNumber, const VeloraArrayLogicalDisk& drive,
                                         VeloraArrayController* controller, const char* className)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, className),
      _identity(identityOf(drive)) {}

LogicalDriveElement::FoundDrive LogicalDriveElement::findDrive() {
  FoundDrive found = lastPolled();
  if (found.index < 0) {
    logger().error("%s", kDriveGoneText);
    throw CmpiCpp::CmpiStatus(kDriveGone, kDriveGoneText);
  }
  return found;
}

std::optional<VeloraArrayLogicalDisk> LogicalDriveElement::lookUpDrive() const {
  FoundDrive found = lastPolled();
  if (found.index < 0) return std::nullopt;
  return found.drive;
}

LogicalDriveElement::FoundDrive LogicalDriveElement::lastPolled() const {
  std::vector<VeloraArrayLogicalDisk> drives;
  controller()->getLastLogicalDisks(drives);
  const int index = findLogicalDiskInVector(_identity.getSerialNumber(), drives);
  // Tested before the subscript below, because a negative index cast to size_t would become a huge
  // one.
  if (index < 0) return FoundDrive{VeloraArrayLogicalDisk(), index};
  // The record is copied out, since the local list ends with this call; the index is a position in
  // that list only.
  return FoundDrive{drives[static_cast<std::size_t>(index)], index};
}

}  // namespace ZEL
