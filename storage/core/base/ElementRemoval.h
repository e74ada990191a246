// Element removal: taking elements out of the managed-instance collection
// together with every association that names them.
//
// An association names an element when the element's path is one of its ends:
// a two-way association (CmpiManagedInstanceAssociation) answers a non-empty
// getAssociatedPath for that path, one with three or more ends
// (CmpiManagedInstanceMultiAssociation) a non-empty path among its
// getAssociatedPaths. Associations hold their element ends as non-owning
// pointers, so they leave the collection before the elements they name. Every
// family's removal goes through here. Free functions without state; the
// collection is the caller's, and its guard (the provider lock) covers each call.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

#include <vector>

namespace ZEL {

// The path of every association of `collection` that names one of `elements`,
// in collection order. A two-way association is listed once for each element it
// names (twice when both its ends are among them); a multi-end association once
// for each element it names. Changes nothing.
std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection,
    const std::vector<CmpiCpp::CmpiObjectPath>& elements);

// The path of every association of `collection` for which `isOfClass` holds and
// that names one of `elements`, listed once for each element it names (as
// above), in collection order. Changes nothing.
std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection, const std::vector<CmpiCpp::CmpiObjectPath>& elements,
    bool (*isOfClass)(CmpiManagedInstance& instance));

// One look-up of the walk below: the elements, and the associations it keeps (null: all).
struct NamingQuery {
  const std::vector<CmpiCpp::CmpiObjectPath>* elements;
  bool (*isOfClass)(CmpiManagedInstance& instance);
};

// The answers of associationsNaming for each of `queries`, one query's after the other's, from
// one walk of the collection (a query without elements answers nothing). Changes nothing.
std::vector<CmpiCpp::CmpiObjectPath> associationsNamingEach(
    CmpiManagedInstanceCollection& collection, const std::vector<NamingQuery>& queries);

// Whether `instance` is an association that names one of `elements`.
bool namesAny(CmpiManagedInstance& instance, const std::vector<CmpiCpp::CmpiObjectPath>& elements);

// Deletes from `collection` every association that names one of `elements`,
// then the elements themselves; returns how many instances were deleted. A path
// the collection does not hold changes nothing.
unsigned removeElements(CmpiManagedInstanceCollection& collection,
                        const std::vector<CmpiCpp::CmpiObjectPath>& elements);

}  // namespace ZEL
