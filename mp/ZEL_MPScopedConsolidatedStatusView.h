// ZEL_MPScopedConsolidatedStatusView: the consolidated status view scoped to the host computer
// system, in "root/nvt".
//
// Keys: end 1 the computer system, end 2 the view; "Dependent" = end 2 first, then "Antecedent" =
// end 1. Data: the two end paths, copied once by the discovery. Ownership and thread safety: see
// MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPScopedConsolidatedStatusView : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPScopedConsolidatedStatusView(Logger& logger, const std::string& nameSpace,
                                     const CmpiCpp::CmpiObjectPath& end1,
                                     const CmpiCpp::CmpiObjectPath& end2);
};

}  // namespace ZEL
