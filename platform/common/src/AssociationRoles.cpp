// Roles of an association's ends: a walk over the reference keys of its path.
#include "AssociationRoles.h"

#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiName.h"

#include <cmpidt.h>

#include <utility>

namespace ZEL {
namespace detail {

// With reference keys A and B, an end equal to A and one other end, the role is "A" and the result
// roles are {"B"}.
AssociationRoles associationRoles(const CmpiCpp::CmpiObjectPath& associationPath,
                                  const CmpiCpp::CmpiObjectPath& end, std::size_t otherEnds) {
  AssociationRoles roles;
  bool found = false;
  std::vector<std::string> others;
  const unsigned count = associationPath.getKeyCount();
  for (unsigned i = 0; i < count; ++i) {
    const std::pair<CmpiCpp::CmpiName, CmpiCpp::CmpiData> key = associationPath.getKeyAt(i);
    const CMPIData value = key.second.toCMPI();
    if (value.type != CMPI_ref || key.second.isNull()) continue;
    // Once the role is found, a later key naming the same end counts as another end, so an object
    // associated with itself still gets a result role.
    if (!found && end == CmpiCpp::CmpiObjectPath::borrow(value.value.ref)) {
      roles.role = key.first.str();
      found = true;
    } else {
      others.push_back(key.first.str());
    }
  }
  // On a count mismatch a role already found is kept; only the result roles become empty names.
  if (found && others.size() == otherEnds) {
    roles.resultRoles = std::move(others);
  } else {
    roles.resultRoles.assign(otherEnds, std::string());
  }
  return roles;
}

}  // namespace detail
}  // namespace ZEL
