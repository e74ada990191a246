/*
 * Derives status values and writes them to CIM instances. controllerStatusTriple maps the polled
 * controller status to an operational status and a text, statusTriple adds the health state, and
 * addStatusTriple writes the three out. The enabled-state properties are constants and do not
 * depend on the status.
 */
#include "core/base/StatusTriple.h"

#include "ZEL/CimArrays.h"

#include <utility>

namespace ZEL {
namespace {

// The CIM EnabledDefault, EnabledState and RequestedState values.
const unsigned short kEnabledDefaultEnabled = 2;
const unsigned short kEnabledStateNotApplicable = 5;
const unsigned short kRequestedStateNotApplicable = 12;

}  // namespace

StatusTriple statusTriple(operationalStatus status, std::string description) {
  // The health state is computed from the operational status, so callers cannot pass a pair that
  // disagrees.
  return StatusTriple{status, opstatusToHealthState(status), std::move(description)};
}

void addStatusTriple(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status) {
  instance.addProperty("HealthState", status.healthState);
  // OperationalStatus and StatusDescriptions are arrays with one entry each, so the description at
  // index 0 belongs to the status at index 0; HealthState is a single value.
  instance.addProperty("OperationalStatus", uint16Array({status.operationalStatus}));
  instance.addProperty("StatusDescriptions", stringArray({status.description}));
}

void addEnabledState(const CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("EnabledDefault", kEnabledDefaultEnabled);
  instance.addProperty("EnabledState", kEnabledStateNotApplicable);
  instance.addProperty("RequestedState", kRequestedStateNotApplicable);
}

void addStatusAndEnabledState(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status) {
  addStatusTriple(instance, status);
  addEnabledState(instance);
}

StatusTriple controllerStatusTriple(const VeloraArrayControllerData& data,
                                    const ControllerStatusTexts& texts) {
  controllerOperationalStatusEnum value{};
  // A failed read ends here, so the initial value of `value` is never taken for a status.
  if (data.getControllerOperationalStatus(value) != 0) {
    return statusTriple(OpStatusUnknown, texts.unknown);
  }
  switch (value) {
    case kControllerOperationalStatusOk:
      return statusTriple(OpStatusOK, texts.ok);
    case kControllerOperationalStatusDegraded:
      return statusTriple(OpStatusDegraded, texts.degraded);
    case kControllerOperationalStatusFailed:
      return statusTriple(OpStatusError, texts.failed);
    // A status value without a case of its own is reported like a failed read, with the same text.
    default:
      return statusTriple(OpStatusUnknown, texts.unknown);
  }
}

}  // namespace ZEL
