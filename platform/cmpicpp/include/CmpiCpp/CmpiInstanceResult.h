// CmpiInstanceResult: where an instance operation returns its instances.
//
// Backed by the CIMOM's CMPIResult (see CmpiResult), or subclassed through the
// protected default constructor by a decorator that overrides returnInstance and
// forwards to another result.
#pragma once

#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiResult.h"

namespace CmpiCpp {

class CmpiInstanceResult : public CmpiResult {
 public:
  explicit CmpiInstanceResult(const CMPIResult* result) : CmpiResult(result) {}
  ~CmpiInstanceResult() override = default;

  // Hands the instance to the CIMOM (which copies it); throws CmpiStatus on failure.
  virtual void returnInstance(const CmpiInstance& instance);

 protected:
  CmpiInstanceResult() = default;
};

}  // namespace CmpiCpp
