// ZEL_VLComputerSystemPortController: a two-way association of one controller's model.
// Keys: GroupComponent = the host computer system (its path, owned), PartComponent = the
// ZEL_VLPortController. Instance ends belong to the same collection and are not owned.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLPortController;

class ZEL_VLComputerSystemPortController : public TwoWayAssociation {
 public:
  ZEL_VLComputerSystemPortController(Logger& logger, const std::string& nameSpace,
                                     const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                     ZEL_VLPortController* portController);
};

}  // namespace ZEL
