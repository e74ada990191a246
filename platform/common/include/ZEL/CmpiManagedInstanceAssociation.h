// CmpiManagedInstanceAssociation: the base of the two-way CIM associations.
//
// An association is a managed instance whose path carries one reference key per end; the
// ends are other managed instances (held by the same collection, not owned by the
// association) or path copies the association owns. The collection answers associator and
// reference requests through getAssociatedPath and indexes associations by the reference
// values of their path's keys, so those keys must name the ends getAssociatedPath answers for.
#pragma once

#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiObjectPath.h"

namespace ZEL {

class CmpiManagedInstanceAssociation : public CmpiManagedInstance {
 public:
  ~CmpiManagedInstanceAssociation() override;

  // The other end's path when `path` equals one end (the end of the first key is tried
  // first), otherwise the empty path.
  virtual CmpiCpp::CmpiObjectPath getAssociatedPath(const CmpiCpp::CmpiObjectPath& path) = 0;
};

}  // namespace ZEL
