// CmpiMethodProvider: the method interface of a provider.
//
// Its CMPIMethodMI is handed to the CIMOM by getMethodMI() (see CmpiProvider.h for the
// MI's lifetime). The method name keeps the case the CIMOM sent; in-arguments the CIMOM
// left null arrive as a null CmpiArgs (no arguments). The entry calls returnDone after
// the provider's returnData.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiProvider.h"

#include <cmpift.h>

namespace CmpiCpp {

class CmpiMethodProvider : public virtual CmpiProvider {
 public:
  // The MI for _Generic_Create_MethodMI; counts one hand-out.
  CMPIMethodMI* getMethodMI();

  virtual void invokeMethod(const CmpiContext& ctx, const CmpiObjectPath& path,
                            const CmpiName& method, const CmpiArgs& in,
                            CmpiMethodResult& result) = 0;

 protected:
  CmpiMethodProvider();
};

}  // namespace CmpiCpp
