// CmpiObjectPathResult: where a names operation returns its object paths.
//
// Backed by the CIMOM's CMPIResult (see CmpiResult), or subclassed through the
// protected default constructor by a decorator.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiResult.h"

namespace CmpiCpp {

class CmpiObjectPathResult : public CmpiResult {
 public:
  explicit CmpiObjectPathResult(const CMPIResult* result) : CmpiResult(result) {}
  ~CmpiObjectPathResult() override = default;

  // Hands the path to the CIMOM (which copies it); the empty path throws
  // CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER).
  virtual void returnObjectPath(const CmpiObjectPath& path);

 protected:
  CmpiObjectPathResult() = default;
};

}  // namespace CmpiCpp
