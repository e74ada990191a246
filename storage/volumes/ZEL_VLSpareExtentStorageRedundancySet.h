// ZEL_VLSpareExtentStorageRedundancySet: a spare disk's extent standing by for
// its logical drive's redundancy set.
// Keys: Dependent = the ZEL_VLStorageRedundancySet, Antecedent = the spare's
// ZEL_VLStorageExtent (the key-1 end comes second in the constructor).
// Instance ends belong to the same collection and are not owned; every path is
// asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageExtent;
class ZEL_VLStorageRedundancySet;

class ZEL_VLSpareExtentStorageRedundancySet : public TwoWayAssociation {
 public:
  ZEL_VLSpareExtentStorageRedundancySet(Logger& logger, const std::string& nameSpace,
                                        ZEL_VLStorageExtent* spare,
                                        ZEL_VLStorageRedundancySet* set);
};

}  // namespace ZEL
