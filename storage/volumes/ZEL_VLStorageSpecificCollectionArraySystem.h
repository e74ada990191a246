// ZEL_VLStorageSpecificCollectionArraySystem: an array system as a member of the
// consolidated storage collection.
// Keys: Member = the ZEL_VLArraySystem, Collection = the
// ZEL_VLStorageSpecificCollection (the collection comes first in the
// constructor). Instance ends belong to the same collection and are not owned;
// every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageSpecificCollection;

class ZEL_VLStorageSpecificCollectionArraySystem : public TwoWayAssociation {
 public:
  ZEL_VLStorageSpecificCollectionArraySystem(Logger& logger, const std::string& nameSpace,
                                             ZEL_VLStorageSpecificCollection* collection,
                                             ZEL_VLArraySystem* arraySystem);
};

}  // namespace ZEL
