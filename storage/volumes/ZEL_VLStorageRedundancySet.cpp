/*
 * Reports whether a logical drive still has a spare to fall back on. manageDynamic works out the
 * status from the last poll and stores it, and getInstance publishes the stored value without
 * looking at the drive. A reader therefore sees the state of the latest manageDynamic call, which
 * can lag behind the newest poll.
 */
#include "volumes/ZEL_VLStorageRedundancySet.h"

#include "VeloraArrayFunctions.h"
#include "ZEL/CimArrays.h"

#include <vector>

namespace ZEL {

namespace {

const int kFullyRedundant = 2;
const int kRedundancyLost = 4;
const unsigned short kLoadBalanceRoundRobin = 2;
const unsigned int kNoMembersNeeded = 0;
const unsigned int kNoMemberLimit = 0;
const unsigned short kSparingSet = 5;
const char kElementName[] = "Storage Redundancy Set";

}  // namespace

ZEL_VLStorageRedundancySet::ZEL_VLStorageRedundancySet(Logger& logger, const std::string& nameSpace,
                                                       int controllerNumber,
                                                       const VeloraArrayLogicalDisk& logicalDisk,
                                                       VeloraArrayController* controller)
    : ControllerElement(logger, nameSpace, controllerNumber, controller, kClassName),
      _serialNumber(logicalDisk.getSerialNumber()),
      _redundancyStatus(kFullyRedundant) {}

// The controller data is ignored: the serial number kept at construction is enough, so the key
// stays the same for the object's lifetime.
KeyList ZEL_VLStorageRedundancySet::keys(const VeloraArrayControllerData& /*data*/) const {
  return KeyList(kClassName).add("InstanceID", std::string(kClassName) + "-" + _serialNumber);
}

CmpiCpp::CmpiInstance ZEL_VLStorageRedundancySet::getInstance() {
  CmpiCpp::CmpiInstance instance = newKeyedInstance(lastData());
  instance.addProperty("ElementName", kElementName);
  instance.addProperty("RedundancyStatus", static_cast<unsigned short>(_redundancyStatus));
  instance.addProperty("LoadBalanceAlgorithm", kLoadBalanceRoundRobin);
  instance.addProperty("MinNumberNeeded", kNoMembersNeeded);
  instance.addProperty("MaxNumberSupported", kNoMemberLimit);
  instance.addProperty("TypeOfSet", uint16Array({kSparingSet}));
  return instance;
}

// The serial number is looked up afresh in each call because a drive's position in the polled list
// may change.
bool ZEL_VLStorageRedundancySet::spareAvailable() const {
  std::vector<VeloraArrayLogicalDisk> drives;
  controller()->getLastLogicalDisks(drives);
  const int index = findLogicalDiskInVector(_serialNumber, drives);
  // The index test must come first: a drive missing from the poll gives a negative index, which
  // would be far out of range once cast. Such a drive counts as having no spare, so its status
  // becomes 4.
  return index >= 0 && drives[static_cast<std::size_t>(index)].getAtLeastOneSpareAvailable();
}

void ZEL_VLStorageRedundancySet::manageDynamic(bool indicationsEnabled,
                                               CmpiCpp::CmpiContext /*context*/) {
  logger().info("manageDynamic()");
  if (indicationsEnabled) logger().info("indications enabled");
  const int status = spareAvailable() ? kFullyRedundant : kRedundancyLost;
  // An unchanged status ends the call here, so a lost spare is logged once: going from 2 to 4
  // logs, and the next call that finds 4 again returns.
  if (status == _redundancyStatus) return;
  logger().info("Redundancy State change, Old: %d New: %d", _redundancyStatus, status);
  if (indicationsEnabled) {
    logger().info("Send Redundancy State change, Old: %d New: %d", _redundancyStatus, status);
  }
  // Stored last because the messages above print the old value from this field.
  _redundancyStatus = status;
}

}  // namespace ZEL
