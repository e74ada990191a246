// ZEL_VLPhysicalPackageArrayControllerPhysicalPackage: a two-way association of one controller's
// model. Keys: PartComponent = the ZEL_VLArrayControllerPhysicalPackage, GroupComponent = the
// ZEL_VLPhysicalPackage. Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArrayControllerPhysicalPackage;
class ZEL_VLPhysicalPackage;

class ZEL_VLPhysicalPackageArrayControllerPhysicalPackage : public TwoWayAssociation {
 public:
  ZEL_VLPhysicalPackageArrayControllerPhysicalPackage(
      Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
      ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage);
};

}  // namespace ZEL
