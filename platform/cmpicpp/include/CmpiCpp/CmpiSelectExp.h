// CmpiSelectExp: the filter argument of the indication operations.
//
// A thin handle of the `const CMPISelectExp*` the CIMOM handed in, which may be
// null; it belongs to the CIMOM and is valid for the request only.
#pragma once

#include <cmpift.h>

namespace CmpiCpp {

class CmpiSelectExp {
 public:
  explicit CmpiSelectExp(const CMPISelectExp* expression = nullptr) : _expression(expression) {}
  const CMPISelectExp* get() const { return _expression; }
  bool isNull() const { return _expression == nullptr; }

 private:
  const CMPISelectExp* _expression;
};

}  // namespace CmpiCpp
