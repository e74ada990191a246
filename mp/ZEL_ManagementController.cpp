/*
 * Builds the keys and properties of the controller device that belongs to a management processor.
 * The base class holds the record and supplies identifier, caption, enabled state and status; this
 * code arranges them into a CIM instance.
 */
#include "ZEL_ManagementController.h"

#include "ZEL/CimArrays.h"
#include "ZEL/ZELUtil.h"

namespace ZEL {
namespace {

const char* const kSystemCreationClassName = "ZEL_ComputerSystem";
const unsigned short kRequestedStateNotApplicable = 12;
const unsigned short kEnabledDefaultEnabled = 2;
// The ProtocolSupported code every management controller publishes.
const unsigned short kProtocolSupported = 20;

}  // namespace

const char* const ZEL_ManagementController::kClassName = "ZEL_ManagementController";

ZEL_ManagementController::ZEL_ManagementController(Logger& logger, const std::string& nameSpace,
                                                   const MPMRADataObject& record,
                                                   const std::string& numberText, MPMRA* dataSource)
    : MPRecordElement(logger, nameSpace, kClassName, record, numberText, dataSource) {}

KeyList ZEL_ManagementController::keys() const {
  KeyList list(kClassName);
  // DeviceID tells two controllers of one host apart; the other three keys are the same for both.
  list.add("CreationClassName", kClassName)
      .add("SystemCreationClassName", kSystemCreationClassName)
      .add("SystemName", ZELUtil::getHostName())
      .add("DeviceID", identifier());
  return list;
}

void ZEL_ManagementController::addProperties(const CmpiCpp::CmpiInstance& instance,
                                             const KeyList& keys) {
  // Read once and used for both captions and EnabledState, so that they agree within one instance.
  const int enabled = enabledState();
  const MPStatusRow row = currentStatus();
  const std::string name = productName();
  instance.addProperty("Caption", caption(enabled));
  instance.addProperty("Description", "KX Management Processor Controller - " + name);
  instance.addProperty("ElementName", caption(enabled));
  instance.addProperty("HealthState", row.healthState);
  instance.addProperty("EnabledState", static_cast<unsigned short>(enabled));
  instance.addProperty("RequestedState", kRequestedStateNotApplicable);
  instance.addProperty("EnabledDefault", kEnabledDefaultEnabled);
  // The place of this call sets where the keys appear among the properties, and the class tests
  // compare the full order.
  keys.addTo(instance);
  instance.addProperty("ProtocolSupported", kProtocolSupported);
  // One element with no NIC entry: NIC condition 3 gives {2} here, where the processor gives {2,
  // 10}.
  instance.addProperty("OperationalStatus", uint16Array({row.ownStatus}));
  instance.addProperty("StatusDescriptions",
                       stringArray({"Management Processor Controller Status: " + row.text}));
}

}  // namespace ZEL
