// The result classes: hand instances, paths and return values to the CIMOM.
#include "CmpiCpp/CmpiResult.h"
#include "CmpiCpp/CmpiInstanceResult.h"
#include "CmpiCpp/CmpiMethodResult.h"
#include "CmpiCpp/CmpiObjectPathResult.h"

#include "CmpiCpp/CmpiCall.h"

namespace CmpiCpp {

// All the return methods fetch their target here, so a result object without a CMPI result gives a
// status instead of a call through null.
const CMPIResult* CmpiResult::cmpiResult() const {
  if (_result == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_FAILED, "result object without a CMPI result");
  }
  return _result;
}

void CmpiInstanceResult::returnInstance(const CmpiInstance& instance) {
  // The null test comes first, so a bad instance is reported even when the result object is
  // unusable too.
  if (instance.isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "null instance returned");
  detail::check(detail::call(cmpiResult(), &CMPIResultFT::returnInstance,
                             "CMPIResultFT.returnInstance", instance.get()));
}

void CmpiObjectPathResult::returnObjectPath(const CmpiObjectPath& path) {
  if (path.empty()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "empty path returned");
  detail::check(detail::call(cmpiResult(), &CMPIResultFT::returnObjectPath,
                             "CMPIResultFT.returnObjectPath", path.get()));
}

// The value goes out as a uint32, so a negative code wraps: -1 arrives as 4294967295. The type
// passed to the broker must name the same union member that is set here.
void CmpiMethodResult::returnData(int rc) {
  CMPIValue value = CMPIValue();
  value.uint32 = static_cast<CMPIUint32>(rc);
  detail::check(detail::call(cmpiResult(), &CMPIResultFT::returnData, "CMPIResultFT.returnData",
                             &value, static_cast<CMPIType>(CMPI_uint32)));
}

}  // namespace CmpiCpp
