// ZEL_VLArraySystemPortController: a two-way association of one controller's model.
// Keys: SameElement = the ZEL_VLArraySystem, SystemElement = the ZEL_VLPortController.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLPortController;

class ZEL_VLArraySystemPortController : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemPortController(Logger& logger, const std::string& nameSpace,
                                  ZEL_VLArraySystem* arraySystem,
                                  ZEL_VLPortController* portController);
};

}  // namespace ZEL
