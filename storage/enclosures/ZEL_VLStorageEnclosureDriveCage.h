// ZEL_VLStorageEnclosureDriveCage: a two-way association of a storage enclosure's
// model: a storage enclosure contains its drive cage.
// Keys: PartComponent = the ZEL_VLDriveCage, GroupComponent = the
// ZEL_VLStorageEnclosure.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDriveCage;
class ZEL_VLStorageEnclosure;

class ZEL_VLStorageEnclosureDriveCage : public TwoWayAssociation {
 public:
  ZEL_VLStorageEnclosureDriveCage(Logger& logger, const std::string& nameSpace,
                                  ZEL_VLStorageEnclosure* enclosure, ZEL_VLDriveCage* cage);
};

}  // namespace ZEL
