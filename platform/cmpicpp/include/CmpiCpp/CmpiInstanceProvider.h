// CmpiInstanceProvider: the instance interface of a provider.
//
// Its CMPIInstanceMI is handed to the CIMOM by getInstanceMI() (see CmpiProvider.h for
// the MI's lifetime). The table entries check the CIMOM's arguments, call these
// operations, finish the result and turn every exception into the request's status (see
// CmpiProvider.h for cleanup). Arguments are valid for the call only; `properties` is a
// null-terminated list, null meaning all properties.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiInstanceResult.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiObjectPathResult.h"
#include "CmpiCpp/CmpiProvider.h"

#include <cmpift.h>

#include <string>

namespace CmpiCpp {

class CmpiInstanceProvider : public virtual CmpiProvider {
 public:
  // The MI for _Generic_Create_InstanceMI; counts one hand-out.
  CMPIInstanceMI* getInstanceMI();

  virtual void enumInstanceNames(const CmpiContext& ctx, const CmpiObjectPath& ref,
                                 CmpiObjectPathResult& result) = 0;
  virtual void enumInstances(const CmpiContext& ctx, const CmpiObjectPath& ref,
                             const char** properties, CmpiInstanceResult& result) = 0;
  virtual void getInstance(const CmpiContext& ctx, const CmpiObjectPath& path,
                           const char** properties, CmpiInstanceResult& result) = 0;

  // The defaults throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED).
  virtual void createInstance(const CmpiContext& ctx, const CmpiObjectPath& path,
                              const CmpiInstance& newInstance, CmpiObjectPathResult& result);
  virtual void modifyInstance(const CmpiContext& ctx, const CmpiObjectPath& path,
                              const CmpiInstance& newInstance, const char** properties);
  virtual void deleteInstance(const CmpiContext& ctx, const CmpiObjectPath& path);
  virtual void execQuery(const CmpiContext& ctx, const CmpiObjectPath& path,
                         const std::string& query, const std::string& language,
                         CmpiInstanceResult& result);

 protected:
  CmpiInstanceProvider();
};

}  // namespace CmpiCpp
