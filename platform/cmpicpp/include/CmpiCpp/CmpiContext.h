// CmpiContext: the invocation context of one request.
//
// An opaque handle of the `const CMPIContext*` the CIMOM handed in; it belongs to
// the CIMOM and is valid for the request. Copies share the handle. The wrapper
// never reads it; it is passed unchanged to the up-calls.
#pragma once

#include <cmpift.h>

namespace CmpiCpp {

class CmpiContext {
 public:
  explicit CmpiContext(const CMPIContext* context = nullptr) : _context(context) {}
  const CMPIContext* get() const { return _context; }

 private:
  const CMPIContext* _context;
};

}  // namespace CmpiCpp
