// CmpiResult: the base of the result classes, the answer channel of one request.
//
// Holds the `const CMPIResult*` the CIMOM handed to the MI entry (not owned; valid
// for the request), or null for a result object that forwards to another result
// (a decorator). The MI entry, not the provider, finishes the result (returnDone).
#pragma once

#include <cmpift.h>

namespace CmpiCpp {

class CmpiResult {
 public:
  virtual ~CmpiResult() = default;
  CmpiResult(const CmpiResult&) = delete;
  CmpiResult& operator=(const CmpiResult&) = delete;

  // The CIMOM's result; null for a decorator.
  const CMPIResult* get() const { return _result; }

 protected:
  CmpiResult() : _result(nullptr) {}
  explicit CmpiResult(const CMPIResult* result) : _result(result) {}
  // The CIMOM's result; throws CmpiStatus(CMPI_RC_ERR_FAILED) for a decorator that
  // did not override the operation.
  const CMPIResult* cmpiResult() const;

 private:
  const CMPIResult* _result;
};

}  // namespace CmpiCpp
