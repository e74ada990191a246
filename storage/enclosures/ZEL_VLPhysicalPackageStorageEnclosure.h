// ZEL_VLPhysicalPackageStorageEnclosure: a two-way association of a storage enclosure's
// model: the controller's physical package contains one of its storage enclosures.
// Keys: PartComponent = the ZEL_VLStorageEnclosure, GroupComponent = the
// ZEL_VLPhysicalPackage.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLPhysicalPackage;
class ZEL_VLStorageEnclosure;

class ZEL_VLPhysicalPackageStorageEnclosure : public TwoWayAssociation {
 public:
  ZEL_VLPhysicalPackageStorageEnclosure(Logger& logger, const std::string& nameSpace,
                                        ZEL_VLPhysicalPackage* package,
                                        ZEL_VLStorageEnclosure* enclosure);
};

}  // namespace ZEL
