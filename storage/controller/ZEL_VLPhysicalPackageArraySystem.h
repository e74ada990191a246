// ZEL_VLPhysicalPackageArraySystem: a two-way association of one controller's model.
// Keys: Dependent = the ZEL_VLArraySystem, Antecedent = the ZEL_VLPhysicalPackage.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLPhysicalPackage;

class ZEL_VLPhysicalPackageArraySystem : public TwoWayAssociation {
 public:
  ZEL_VLPhysicalPackageArraySystem(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLPhysicalPackage* physicalPackage,
                                   ZEL_VLArraySystem* arraySystem);
};

}  // namespace ZEL
