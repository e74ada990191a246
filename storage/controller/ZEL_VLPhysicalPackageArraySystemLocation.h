// ZEL_VLPhysicalPackageArraySystemLocation: a two-way association of one controller's model.
// Keys: PhysicalLocation = the ZEL_VLArraySystemLocation, Element = the ZEL_VLPhysicalPackage.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystemLocation;
class ZEL_VLPhysicalPackage;

class ZEL_VLPhysicalPackageArraySystemLocation : public TwoWayAssociation {
 public:
  ZEL_VLPhysicalPackageArraySystemLocation(Logger& logger, const std::string& nameSpace,
                                           ZEL_VLPhysicalPackage* physicalPackage,
                                           ZEL_VLArraySystemLocation* arraySystemLocation);
};

}  // namespace ZEL
