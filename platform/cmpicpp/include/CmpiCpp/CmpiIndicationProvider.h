// CmpiIndicationProvider: the indication interface of a provider.
//
// Its CMPIIndicationMI is handed to the CIMOM by getIndicationMI() (see CmpiProvider.h
// for the MI's lifetime). The filter may be a null expression; a null class name or
// owner arrives as the empty name.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiProvider.h"
#include "CmpiCpp/CmpiSelectExp.h"

#include <cmpift.h>

namespace CmpiCpp {

class CmpiIndicationProvider : public virtual CmpiProvider {
 public:
  // The MI for _Generic_Create_IndicationMI; counts one hand-out.
  CMPIIndicationMI* getIndicationMI();

  virtual void authorizeFilter(const CmpiContext& ctx, const CmpiSelectExp& filter,
                               const CmpiName& className, const CmpiObjectPath& path,
                               const CmpiName& owner) = 0;
  virtual void mustPoll(const CmpiContext& ctx, const CmpiSelectExp& filter,
                        const CmpiName& className, const CmpiObjectPath& path) = 0;
  virtual void activateFilter(const CmpiContext& ctx, const CmpiSelectExp& filter,
                              const CmpiName& className, const CmpiObjectPath& path,
                              bool firstActivation) = 0;
  virtual void deActivateFilter(const CmpiContext& ctx, const CmpiSelectExp& filter,
                                const CmpiName& className, const CmpiObjectPath& path,
                                bool lastActivation) = 0;
  virtual void enableIndications(const CmpiContext& ctx) = 0;
  virtual void disableIndications(const CmpiContext& ctx) = 0;

 protected:
  CmpiIndicationProvider();
};

}  // namespace CmpiCpp
