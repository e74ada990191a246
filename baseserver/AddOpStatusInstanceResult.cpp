/*
 * Turns the posted statuses into two parallel arrays and lays the values derived from them over
 * each computer-system instance on its way to the wrapped result. ConsolidatedStatus::of builds
 * the arrays first; the decorator is then made with them and amends instances as they pass through
 * returnInstance. Descriptions, health state and status text are all derived from the same status
 * array, whose element 0 is the summary, so one answer cannot mix two states.
 */
#include "AddOpStatusInstanceResult.h"

#include "ZEL/OperationalStatus.h"
#include "ZEL/ZELUtil.h"

#include "CmpiCpp/CmpiDateTime.h"
#include "CmpiCpp/CmpiName.h"

namespace ZEL {
namespace {

const char* const kComputerSystemClassName = "ZEL_ComputerSystem";
const char* const kSubsystemSentence =
    "One or more of the subsystems that make up this computer system have an Operational "
    "status value of ";
// With fewer elements than this nothing was posted: only the computer system's own element.
const unsigned kWithPosts = 2;

CmpiCpp::CmpiBroker broker() {
  return CmpiCpp::CmpiBroker(ZELUtil::getBroker());
}

operationalStatus statusAt(const CmpiCpp::CmpiArray& opStatus, unsigned index) {
  return opstatusFromUint16(opStatus.getElementAt(index).as<unsigned short>());
}

// What the worst posted status shows as on the computer system.
operationalStatus shownWorst(operationalStatus worst) {
  // Applied to element 0 only: a class that posted stopped still shows stopped at its own index,
  // while the computer system shows degraded.
  if (worst == OpStatusNonRecoverableError) return OpStatusError;
  if (worst == OpStatusStopped) return OpStatusDegraded;
  return worst;
}

}  // namespace

ConsolidatedStatus ConsolidatedStatus::of(const std::map<std::string, unsigned short>& posted) {
  // One slot more than there are posted classes, for the summary at index 0. Two posted classes
  // give 3 slots, with their own values at 1 and 2; an empty map gives a single slot holding OK.
  const unsigned count = static_cast<unsigned>(posted.size()) + 1;
  ConsolidatedStatus status{CmpiCpp::makeCmpiArray(broker(), count, CMPI_uint16),
                            CmpiCpp::makeCmpiArray(broker(), count, CMPI_string)};
  operationalStatus worst = OpStatusOK;
  unsigned index = 1;
  for (const auto& entry : posted) {
    worst = updateWorst(worst, opstatusFromUint16(entry.second));
    status.opStatus.setElementAt(index, entry.second);
    status.classNames.setElementAt(index, entry.first);
    ++index;
  }
  // Index 0 is filled last because the worst status is known only once the loop has seen each
  // entry.
  status.opStatus.setElementAt(0, static_cast<unsigned short>(shownWorst(worst)));
  status.classNames.setElementAt(0, kComputerSystemClassName);
  return status;
}

AddOpStatusInstanceResult::AddOpStatusInstanceResult(CmpiCpp::CmpiInstanceResult& target,
                                                     const CmpiCpp::CmpiArray& opStatus,
                                                     const CmpiCpp::CmpiArray& classNames,
                                                     long timeOfLastStateChange)
    : _target(target),
      _opStatus(opStatus),
      _opStatusClassNames(classNames),
      _timeOfLastStateChange(timeOfLastStateChange) {}

void AddOpStatusInstanceResult::returnInstance(const CmpiCpp::CmpiInstance& instance) {
  if (instance.getClassName() == CmpiCpp::CmpiName(kComputerSystemClassName)) {
    instance.addProperty("OperationalStatus", _opStatus);
    instance.addProperty("OperationalStatusClassNames", _opStatusClassNames);
    instance.addProperty("StatusDescriptions", consolidatedStatusDescriptions(_opStatus));
    instance.addProperty("HealthState", consolidatedHealthState(_opStatus));
    instance.addProperty("Status", consolidatedStatusText(_opStatus));
    instance.addProperty("TimeOfLastStateChange",
                         CmpiCpp::makeCmpiDateTime(broker(), _timeOfLastStateChange));
  }
  // Stands outside the condition so that instances of other classes are still delivered.
  _target.returnInstance(instance);
}

CmpiCpp::CmpiArray AddOpStatusInstanceResult::consolidatedStatusDescriptions(
    const CmpiCpp::CmpiArray& opStatus) {
  const unsigned count = opStatus.getSize();
  CmpiCpp::CmpiArray descriptions = CmpiCpp::makeCmpiArray(broker(), count, CMPI_string);
  for (unsigned i = 0; i < count; ++i) {
    const operationalStatus status = statusAt(opStatus, i);
    const std::string text = opstatusToString(status);
    // The condition groups as (i == 0 and status not OK), so the sentence can only precede the
    // summary and the posted elements keep their bare text.
    descriptions.setElementAt(
        i, i == 0 && status != OpStatusOK ? std::string(kSubsystemSentence) + text : text);
  }
  return descriptions;
}

unsigned short AddOpStatusInstanceResult::consolidatedHealthState(
    const CmpiCpp::CmpiArray& opStatus) {
  // Size 1 means an empty map went into ConsolidatedStatus::of. Element 0 is then OK by default,
  // not by report, so it is not used.
  if (opStatus.getSize() < kWithPosts) return 0;
  return ZELUtil::opstatusToHealthState(statusAt(opStatus, 0));
}

std::string AddOpStatusInstanceResult::consolidatedStatusText(const CmpiCpp::CmpiArray& opStatus) {
  if (opStatus.getSize() < kWithPosts) return "OK";
  const operationalStatus worst = statusAt(opStatus, 0);
  if (worst == OpStatusOK) return "OK";
  // ConsolidatedStatus::of has already turned non-recoverable error into error at index 0; the
  // second test covers arrays built elsewhere.
  if (worst == OpStatusError || worst == OpStatusNonRecoverableError) return "Error";
  return "Degraded";
}

}  // namespace ZEL
