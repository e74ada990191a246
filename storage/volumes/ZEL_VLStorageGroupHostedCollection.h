// ZEL_VLStorageGroupHostedCollection: the host computer system hosts the
// consolidated storage collection.
// Keys: Antecedent = the host computer system (an owned copy of the path given
// at construction, handed out unchanged), Dependent = the
// ZEL_VLStorageSpecificCollection (same collection, not owned; its path asked
// anew).
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageSpecificCollection;

class ZEL_VLStorageGroupHostedCollection : public TwoWayAssociation {
 public:
  ZEL_VLStorageGroupHostedCollection(Logger& logger, const std::string& nameSpace,
                                     const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                     ZEL_VLStorageSpecificCollection* collection);
};

}  // namespace ZEL
