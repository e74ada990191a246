// ZEL_VLPhysicalPackagePortController: a two-way association of one controller's model.
// Keys: Dependent = the ZEL_VLPortController, Antecedent = the ZEL_VLPhysicalPackage.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLPhysicalPackage;
class ZEL_VLPortController;

class ZEL_VLPhysicalPackagePortController : public TwoWayAssociation {
 public:
  ZEL_VLPhysicalPackagePortController(Logger& logger, const std::string& nameSpace,
                                      ZEL_VLPhysicalPackage* physicalPackage,
                                      ZEL_VLPortController* portController);
};

}  // namespace ZEL
