// ZEL_VLDriveCageDriveCageLocation: a two-way association of a storage enclosure's
// model: a drive cage and where it sits.
// Keys: PhysicalLocation = the ZEL_VLDriveCageLocation, Element = the ZEL_VLDriveCage.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLDriveCage;
class ZEL_VLDriveCageLocation;

class ZEL_VLDriveCageDriveCageLocation : public TwoWayAssociation {
 public:
  ZEL_VLDriveCageDriveCageLocation(Logger& logger, const std::string& nameSpace,
                                   ZEL_VLDriveCage* cage, ZEL_VLDriveCageLocation* location);
};

}  // namespace ZEL
