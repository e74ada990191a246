// CmpiMethodResult: where a method returns its return value.
//
// Backed by the CIMOM's CMPIResult (see CmpiResult), or subclassed through the
// protected default constructor by a decorator.
#pragma once

#include "CmpiCpp/CmpiResult.h"

namespace CmpiCpp {

class CmpiMethodResult : public CmpiResult {
 public:
  explicit CmpiMethodResult(const CMPIResult* result) : CmpiResult(result) {}
  ~CmpiMethodResult() override = default;

  // Returns the method's return code as a CMPI uint32 value.
  virtual void returnData(int rc);

 protected:
  CmpiMethodResult() = default;
};

}  // namespace CmpiCpp
