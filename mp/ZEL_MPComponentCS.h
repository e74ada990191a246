// ZEL_MPComponentCS: a management processor as a component of the host computer system, in
// "root/nvt".
//
// Keys: end 1 the computer system, end 2 the processor; "GroupComponent" = end 1, "PartComponent" =
// end 2. Data: the two end paths, copied once by the discovery. Ownership and thread safety: see
// MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPComponentCS : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPComponentCS(Logger& logger, const std::string& nameSpace,
                    const CmpiCpp::CmpiObjectPath& end1, const CmpiCpp::CmpiObjectPath& end2);
};

}  // namespace ZEL
