// ZEL_VLProductPhysicalPackage: a two-way association of one controller's model.
// Keys: GroupComponent = the ZEL_VLProduct, PartComponent = the ZEL_VLPhysicalPackage.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLPhysicalPackage;
class ZEL_VLProduct;

class ZEL_VLProductPhysicalPackage : public TwoWayAssociation {
 public:
  ZEL_VLProductPhysicalPackage(Logger& logger, const std::string& nameSpace, ZEL_VLProduct* product,
                               ZEL_VLPhysicalPackage* physicalPackage);
};

}  // namespace ZEL
