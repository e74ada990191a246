// ZEL_VLStorageEnclosureEnclosureLocation: a two-way association of a storage
// enclosure's model: a storage enclosure and where it sits.
// Keys: PhysicalLocation = the ZEL_VLStorageEnclosureLocation, Element = the
// ZEL_VLStorageEnclosure.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageEnclosure;
class ZEL_VLStorageEnclosureLocation;

class ZEL_VLStorageEnclosureEnclosureLocation : public TwoWayAssociation {
 public:
  ZEL_VLStorageEnclosureEnclosureLocation(Logger& logger, const std::string& nameSpace,
                                          ZEL_VLStorageEnclosure* enclosure,
                                          ZEL_VLStorageEnclosureLocation* location);
};

}  // namespace ZEL
