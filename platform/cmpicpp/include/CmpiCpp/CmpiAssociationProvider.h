// CmpiAssociationProvider: the association interface of a provider.
//
// Its CMPIAssociationMI is handed to the CIMOM by getAssociationMI() (see
// CmpiProvider.h for the MI's lifetime). A filter the CIMOM leaves null (association
// class, result class, role, result role) arrives as the empty name, meaning "any";
// `properties` null means all properties.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstanceResult.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiObjectPathResult.h"
#include "CmpiCpp/CmpiProvider.h"

#include <cmpift.h>

namespace CmpiCpp {

class CmpiAssociationProvider : public virtual CmpiProvider {
 public:
  // The MI for _Generic_Create_AssociationMI; counts one hand-out.
  CMPIAssociationMI* getAssociationMI();

  virtual void associators(const CmpiContext& ctx, const CmpiObjectPath& path,
                           const CmpiName& assocClass, const CmpiName& resultClass,
                           const CmpiName& role, const CmpiName& resultRole,
                           const char** properties, CmpiInstanceResult& result) = 0;
  virtual void associatorNames(const CmpiContext& ctx, const CmpiObjectPath& path,
                               const CmpiName& assocClass, const CmpiName& resultClass,
                               const CmpiName& role, const CmpiName& resultRole,
                               CmpiObjectPathResult& result) = 0;
  virtual void references(const CmpiContext& ctx, const CmpiObjectPath& path,
                          const CmpiName& resultClass, const CmpiName& role,
                          const char** properties, CmpiInstanceResult& result) = 0;
  virtual void referenceNames(const CmpiContext& ctx, const CmpiObjectPath& path,
                              const CmpiName& resultClass, const CmpiName& role,
                              CmpiObjectPathResult& result) = 0;

 protected:
  CmpiAssociationProvider();
};

}  // namespace CmpiCpp
