// CmpiMBService: the up-calls a provider makes into the CIMOM.
//
// Built from the broker handle (raw or as a CmpiBroker; the CIMOM owns it) and a
// logger (copied). Every call throws CmpiStatus when the CIMOM answers with a
// failed status or lacks the broker function; it logs nothing itself, so the
// caller decides what a failure is worth in the log.
#pragma once

#include "CmpiCpp/CmpiArgs.h"
#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiContext.h"
#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiEnumeration.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include "Logger.h"

namespace CmpiCpp {

class CmpiMBService {
 public:
  CmpiMBService(const CMPIBroker* broker, const Logger& logger);
  CmpiMBService(const CmpiBroker& broker, const Logger& logger);

  // Hands the indication instance to the CIMOM for namespace `ns`.
  void deliverIndication(const CmpiContext& ctx, const CmpiName& ns,
                         const CmpiInstance& indication) const;

  // Enumerates the instances of the path's class; `properties` null means all.
  // The enumeration and its elements belong to the current request.
  CmpiEnumeration enumInstances(const CmpiContext& ctx, const CmpiObjectPath& path,
                                const char** properties) const;

  // Invokes `method` on `path`; the out-arguments land in `out` (owned arguments
  // from makeCmpiArgs). Returns the method's return value.
  CmpiData invokeMethod(const CmpiContext& ctx, const CmpiObjectPath& path, const CmpiName& method,
                        const CmpiArgs& in, CmpiArgs& out) const;

  const CmpiBroker& getBroker() const { return _broker; }
  const Logger& getLogger() const { return _logger; }

 private:
  CmpiBroker _broker;
  Logger _logger;
};

}  // namespace CmpiCpp
