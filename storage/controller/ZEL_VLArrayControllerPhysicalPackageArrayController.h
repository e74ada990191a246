// ZEL_VLArrayControllerPhysicalPackageArrayController: a two-way association of one controller's
// model. Keys: Dependent = the ZEL_VLArrayController, Antecedent = the
// ZEL_VLArrayControllerPhysicalPackage. Instance ends belong to the same collection and are not
// owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArrayController;
class ZEL_VLArrayControllerPhysicalPackage;

class ZEL_VLArrayControllerPhysicalPackageArrayController : public TwoWayAssociation {
 public:
  ZEL_VLArrayControllerPhysicalPackageArrayController(
      Logger& logger, const std::string& nameSpace,
      ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage,
      ZEL_VLArrayController* arrayController);
};

}  // namespace ZEL
