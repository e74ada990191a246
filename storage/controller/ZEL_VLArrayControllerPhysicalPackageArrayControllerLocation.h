// ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation: a two-way association of one
// controller's model. Keys: PhysicalLocation = the ZEL_VLArrayControllerLocation, Element = the
// ZEL_VLArrayControllerPhysicalPackage. Instance ends belong to the same collection and are not
// owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArrayControllerLocation;
class ZEL_VLArrayControllerPhysicalPackage;

class ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation : public TwoWayAssociation {
 public:
  ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation(
      Logger& logger, const std::string& nameSpace,
      ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage,
      ZEL_VLArrayControllerLocation* arrayControllerLocation);
};

}  // namespace ZEL
