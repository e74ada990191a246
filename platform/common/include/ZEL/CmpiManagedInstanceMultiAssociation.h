// CmpiManagedInstanceMultiAssociation: the base of the associations with three or more ends.
//
// A sibling of CmpiManagedInstanceAssociation (not derived from it), so callers can tell the
// two kinds apart with dynamic_cast. As there, the path carries one reference key per end and
// the ends are not owned by the association.
#pragma once

#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiObjectPath.h"

#include <vector>

namespace ZEL {

class CmpiManagedInstanceMultiAssociation : public CmpiManagedInstance {
 public:
  ~CmpiManagedInstanceMultiAssociation() override;

  // The paths of the other ends, in the order of the path's keys, when `path` equals one end;
  // otherwise an empty vector.
  virtual std::vector<CmpiCpp::CmpiObjectPath> getAssociatedPaths(
      const CmpiCpp::CmpiObjectPath& path) = 0;
};

}  // namespace ZEL
