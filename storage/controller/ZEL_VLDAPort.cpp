#include "controller/ZEL_VLDAPort.h"

#include "core/base/StatusTriple.h"
#include "core/base/StorageIdentifiers.h"

namespace ZEL {
namespace {

const char* const kClassName = "ZEL_VLDAPort";

const char* const kStatusOk = "Array port is operating properly";
const char* const kStatusFailed = "Array port Failed";
const char* const kStatusUnknown = "Array port Unknown";

// PortType: other, a port on the system board, a port in a PCI slot.
const unsigned short kPortTypeOther = 1;
const unsigned short kPortTypeSystemBoard = 81;
const unsigned short kPortTypePciSlot = 82;
// UsageRestriction: back-end only.
const unsigned short kBackEndOnly = 2;

StatusTriple portStatus(const VeloraArrayControllerData& data) {
  controllerStatusEnum value{};
  if (data.getControllerStatus(value) != 0) return statusTriple(OpStatusUnknown, kStatusUnknown);
  switch (value) {
    case kControllerStatusOk:
      return statusTriple(OpStatusOK, kStatusOk);
    case kControllerStatusFailed:
      return statusTriple(OpStatusError, kStatusFailed);
    default:
      return statusTriple(OpStatusUnknown, kStatusUnknown);
  }
}

// A port in a PCI slot, or on the system board (slot 0); other when the slot
// is negative or cannot be read.
unsigned short portType(const VeloraArrayControllerData& data) {
  int slot = 0;
  if (data.getPCISlotNumber(slot) != 0 || slot < 0) return kPortTypeOther;
  return slot == 0 ? kPortTypeSystemBoard : kPortTypePciSlot;
}

}  // namespace

ZEL_VLDAPort::ZEL_VLDAPort(Logger& logger, const std::string& nameSpace, int controllerNumber,
                           VeloraArrayController* controller)
    : ArraySystemDevice(logger, nameSpace, controllerNumber, controller, kClassName, "DeviceID") {}

CmpiCpp::CmpiInstance ZEL_VLDAPort::getInstance() {
  const VeloraArrayControllerData data = lastData();
  CmpiCpp::CmpiInstance instance = newKeyedInstance(data);
  instance.addProperty("ElementName", controllerHWLocation(data));
  instance.addProperty("PortType", portType(data));
  addStatusAndEnabledState(instance, portStatus(data));
  instance.addProperty("UsageRestriction", kBackEndOnly);
  return instance;
}

}  // namespace ZEL
