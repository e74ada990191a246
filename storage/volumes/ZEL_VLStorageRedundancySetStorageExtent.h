// ZEL_VLStorageRedundancySetStorageExtent: a data disk's extent as a member of
// its logical drive's redundancy set.
// Keys: Collection = the ZEL_VLStorageRedundancySet, Member = the
// ZEL_VLStorageExtent. Instance ends belong to the same collection and are not
// owned; every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageExtent;
class ZEL_VLStorageRedundancySet;

class ZEL_VLStorageRedundancySetStorageExtent : public TwoWayAssociation {
 public:
  ZEL_VLStorageRedundancySetStorageExtent(Logger& logger, const std::string& nameSpace,
                                          ZEL_VLStorageRedundancySet* set,
                                          ZEL_VLStorageExtent* member);
};

}  // namespace ZEL
