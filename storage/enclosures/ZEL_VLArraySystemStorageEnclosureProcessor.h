// ZEL_VLArraySystemStorageEnclosureProcessor: a two-way association of a storage
// enclosure's model: an enclosure processor as a component system of its controller's
// array system.
// Keys: GroupComponent = the ZEL_VLArraySystem, PartComponent = the
// ZEL_VLStorageEnclosureProcessor.
// Instance ends belong to the same collection and are not owned; every path is asked
// anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageEnclosureProcessor;

class ZEL_VLArraySystemStorageEnclosureProcessor : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemStorageEnclosureProcessor(Logger& logger, const std::string& nameSpace,
                                             ZEL_VLArraySystem* arraySystem,
                                             ZEL_VLStorageEnclosureProcessor* processor);
};

}  // namespace ZEL
