/*
 * Links the host's computer system to the storage collection through TwoWayAssociation, with no
 * logic beyond the constructor.
 */
#include "volumes/ZEL_VLStorageGroupHostedCollection.h"

#include "volumes/ZEL_VLStorageSpecificCollection.h"

namespace ZEL {

// The first end is built from a path, since the caller passes no instance for the computer system;
// the second is built from the collection instance.
ZEL_VLStorageGroupHostedCollection::ZEL_VLStorageGroupHostedCollection(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& computerSystemPath,
    ZEL_VLStorageSpecificCollection* collection)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageGroupHostedCollection", "Antecedent", "Dependent"},
                        AssociationEnd(computerSystemPath), AssociationEnd(collection)) {}

}  // namespace ZEL
