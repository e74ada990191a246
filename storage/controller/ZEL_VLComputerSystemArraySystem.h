// ZEL_VLComputerSystemArraySystem: a two-way association of one controller's model.
// Keys: GroupComponent = the host computer system (its path, owned), PartComponent = the
// ZEL_VLArraySystem. Instance ends belong to the same collection and are not owned.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;

class ZEL_VLComputerSystemArraySystem : public TwoWayAssociation {
 public:
  ZEL_VLComputerSystemArraySystem(Logger& logger, const std::string& nameSpace,
                                  const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                  ZEL_VLArraySystem* arraySystem);
};

}  // namespace ZEL
