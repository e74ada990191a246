// Roles of an association's ends, read from the association's own path.
//
// The role of an end is the name of the reference key that names it; the ends a request gets
// back carry the names of the other reference keys as their result roles. Nothing is kept.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"

#include <string>
#include <vector>

namespace ZEL {
namespace detail {

struct AssociationRoles {
  std::string role;                      // empty when no reference key names the end
  std::vector<std::string> resultRoles;  // one per other end, in key order; empty names when
                                         // the keys do not pair with the ends
};

// The roles in `associationPath` for the end `end`, whose other ends the association answered
// as `otherEnds` (in key order). The first reference key equal to `end` is its role, as an
// association tries its first key first.
AssociationRoles associationRoles(const CmpiCpp::CmpiObjectPath& associationPath,
                                  const CmpiCpp::CmpiObjectPath& end, std::size_t otherEnds);

}  // namespace detail
}  // namespace ZEL
