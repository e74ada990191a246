/*
 * Builds the CIM instance of a SCSI protocol controller. The keys and the location name come from
 * the last polled data, while the unit limit and the status are constants. No controller status is
 * read here, so the element reports OK whatever the poll found.
 */
#include "controller/ZEL_VLSCSIProtocolController.h"

#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kStatusOk = "Array protocol controller is operating properly";

// MaxUnitsControlled: the logical drives a controller can expose.
const unsigned kMaxUnitsControlled = 32;

}  // namespace

ZEL_VLSCSIProtocolController::ZEL_VLSCSIProtocolController(Logger& logger,
                                                           const std::string& nameSpace,
                                                           int controllerNumber,
                                                           VeloraArrayController* controller)
    : ArraySystemDevice(logger, nameSpace, controllerNumber, controller, kClassName, "DeviceID") {}

CmpiCpp::CmpiInstance ZEL_VLSCSIProtocolController::getInstance() {
  // Fetched once, so that the keys and the location describe the same poll.
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("ElementName", controllerHWLocation(data));
  instance.addProperty("MaxUnitsControlled", kMaxUnitsControlled);
  addStatusAndEnabledState(instance, statusTriple(OpStatusOK, kStatusOk));
  return instance;
}

}  // namespace ZEL
