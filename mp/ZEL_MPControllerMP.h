// ZEL_MPControllerMP: a management processor and its controller device, in "root/nvt".
//
// Keys: end 1 the processor, end 2 the controller; "GroupComponent" = end 1, "PartComponent" =
// end 2. Data: the two end paths, copied once by the discovery. Ownership and thread safety: see
// MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPControllerMP : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPControllerMP(Logger& logger, const std::string& nameSpace,
                     const CmpiCpp::CmpiObjectPath& end1, const CmpiCpp::CmpiObjectPath& end2);
};

}  // namespace ZEL
