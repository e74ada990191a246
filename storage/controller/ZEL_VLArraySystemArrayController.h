// ZEL_VLArraySystemArrayController: an array system and its array controller.
// Keys: GroupComponent = the array system, PartComponent = the controller; both
// ends are instances of the same collection, not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLArrayController;

class ZEL_VLArraySystemArrayController : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemArrayController(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLArraySystem* arraySystem,
                                   ZEL_VLArrayController* arrayController);
};

}  // namespace ZEL
