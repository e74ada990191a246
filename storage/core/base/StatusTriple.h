// StatusTriple: the status an element reports with three properties together:
// HealthState, OperationalStatus (an array of one element) and StatusDescriptions
// (an array of one element). OK is 2/5, degraded 3/10, failed 6/20, unknown 0/0.
#pragma once

#include "CmpiCpp/CmpiInstance.h"

#include <string>

namespace ZEL {

struct StatusTriple {
  unsigned short operationalStatus;
  unsigned short healthState;
  std::string description;
};

// Adds HealthState, OperationalStatus and StatusDescriptions, in that order.
void addStatusTriple(const CmpiCpp::CmpiInstance& instance, const StatusTriple& status);

}  // namespace ZEL
