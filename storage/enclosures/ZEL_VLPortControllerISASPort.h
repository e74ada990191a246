// ZEL_VLPortControllerISASPort: a two-way association of a controller's SAS ports.
// Keys: Dependent = ZEL_VLISASPort, Antecedent = ZEL_VLPortController.
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLISASPort;
class ZEL_VLPortController;

class ZEL_VLPortControllerISASPort : public TwoWayAssociation {
 public:
  ZEL_VLPortControllerISASPort(Logger& logger, const std::string& nameSpace,
                               ZEL_VLPortController* portController, ZEL_VLISASPort* port);
};

}  // namespace ZEL
