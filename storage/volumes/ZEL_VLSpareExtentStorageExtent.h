// ZEL_VLSpareExtentStorageExtent: a spare disk's extent standing in for the data
// disk it has taken over.
// Keys: Antecedent = the spare's ZEL_VLStorageExtent, Dependent = the replaced
// disk's ZEL_VLStorageExtent. Instance ends belong to the same collection and
// are not owned; every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageExtent;

class ZEL_VLSpareExtentStorageExtent : public TwoWayAssociation {
 public:
  ZEL_VLSpareExtentStorageExtent(Logger& logger, const std::string& nameSpace,
                                 ZEL_VLStorageExtent* spare, ZEL_VLStorageExtent* replaced);
};

}  // namespace ZEL
