// ZEL_MPHostedCollection: the processor collection hosted by the host computer system, in
// "root/nvt".
//
// Keys: end 1 the computer system, end 2 the collection; "Antecedent" = end 1, "Dependent" = end 2.
// Data: the two end paths, copied once by the discovery. Ownership and thread safety: see
// MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPHostedCollection : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPHostedCollection(Logger& logger, const std::string& nameSpace,
                         const CmpiCpp::CmpiObjectPath& end1, const CmpiCpp::CmpiObjectPath& end2);
};

}  // namespace ZEL
