// StatusTriple: the status an element reports with three properties together:
// HealthState, OperationalStatus (an array of one element) and StatusDescriptions
// (an array of one element). statusTriple takes the health state from the
// framework's mapping (OK 2/5, degraded 3/10, error 6/20, unknown 0/0).
//
// Also the status rows that several controller-level elements share: the one
// of the controller's operational status, and the status followed by the
// fixed enabled state. Plain data and stateless functions.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "VeloraArrayControllerData.h"
#include "ZEL/OperationalStatus.h"

#include <string>

namespace ZEL {

struct StatusTriple {
  unsigned short operationalStatus;
  unsigned short healthState;
  std::string description;
};

// `status` with its health state and `description`.
StatusTriple statusTriple(operationalStatus status, std::string description);

// Adds HealthState, OperationalStatus and StatusDescriptions, in that order.
void addStatusTriple(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status);

// EnabledDefault 2 (enabled), EnabledState 5 and RequestedState 12 (both not
// applicable), in that order.
void addEnabledState(const CmpiCpp::CmpiInstance& instance);

// The status triple, then the enabled state (addEnabledState).
void addStatusAndEnabledState(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status);

// The descriptions an element gives its controller's operational status.
struct ControllerStatusTexts {
  const char* ok;
  const char* degraded;
  const char* failed;
  const char* unknown;
};

// OK, degraded or error for the controller operational status OK, degraded or
// failed; unknown for any other value and when it cannot be read.
StatusTriple controllerStatusTriple(const VeloraArrayControllerData& data,
                                    const ControllerStatusTexts& texts);

}  // namespace ZEL
