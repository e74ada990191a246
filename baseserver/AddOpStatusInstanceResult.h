// AddOpStatusInstanceResult: the instance-result decorator that puts the consolidated status
// of the whole server on the computer system.
//
// Wraps the CIMOM's result (not owned; it outlives the decorator, which lives for one get or
// enumerate call). Every instance of "ZEL_ComputerSystem" that passes gets OperationalStatus
// (element 0 the worst posted status, then each posted status), OperationalStatusClassNames
// ("ZEL_ComputerSystem", then each posting class), StatusDescriptions, HealthState, Status and
// TimeOfLastStateChange, replacing what the class set itself; every other instance passes
// unchanged. The two arrays are copies made by the provider from one snapshot of the posted
// statuses (consolidatedStatus). Used by one thread.
#pragma once

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiInstanceResult.h"

#include <map>
#include <string>

namespace ZEL {

// The two parallel arrays of one snapshot of the posted statuses (class name to status, in
// byte order of the names): the worst of them (OK when none; non-recoverable error shown as
// error, stopped as degraded) followed by each status, and "ZEL_ComputerSystem" followed by
// each class name.
struct ConsolidatedStatus {
  CmpiCpp::CmpiArray opStatus;
  CmpiCpp::CmpiArray classNames;

  static ConsolidatedStatus of(const std::map<std::string, unsigned short>& posted);
};

class AddOpStatusInstanceResult : public CmpiCpp::CmpiInstanceResult {
 public:
  AddOpStatusInstanceResult(CmpiCpp::CmpiInstanceResult& target, const CmpiCpp::CmpiArray& opStatus,
                            const CmpiCpp::CmpiArray& classNames, long timeOfLastStateChange);

  void returnInstance(const CmpiCpp::CmpiInstance& instance) override;

  // The descriptions of a status array: each status's text, element 0 with the subsystem
  // sentence in front when it is not OK.
  static CmpiCpp::CmpiArray consolidatedStatusDescriptions(const CmpiCpp::CmpiArray& opStatus);
  // Unknown (0) when nothing was posted; else the health state of element 0.
  static unsigned short consolidatedHealthState(const CmpiCpp::CmpiArray& opStatus);
  // "OK" when nothing was posted; else by element 0: "OK", "Error" or "Degraded".
  static std::string consolidatedStatusText(const CmpiCpp::CmpiArray& opStatus);

 private:
  CmpiCpp::CmpiInstanceResult& _target;
  CmpiCpp::CmpiArray _opStatus;
  CmpiCpp::CmpiArray _opStatusClassNames;
  long _timeOfLastStateChange;
};

}  // namespace ZEL
