/*
 * Links an array system to the collection that sums up its status, with all behaviour in
 * TwoWayAssociation.
 */
#include "volumes/ZEL_VLStorageSpecificCollectionArraySystem.h"

#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLStorageSpecificCollection.h"

namespace ZEL {

// The ends reverse the parameter order: arraySystem goes first to match Member, collection second
// to match Collection.
ZEL_VLStorageSpecificCollectionArraySystem::ZEL_VLStorageSpecificCollectionArraySystem(
    Logger& logger, const std::string& nameSpace, ZEL_VLStorageSpecificCollection* collection,
    ZEL_VLArraySystem* arraySystem)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageSpecificCollectionArraySystem", "Member", "Collection"},
                        AssociationEnd(arraySystem), AssociationEnd(collection)) {}

}  // namespace ZEL
