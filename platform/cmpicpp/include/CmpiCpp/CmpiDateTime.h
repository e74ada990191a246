// CmpiDateTime: a CIM datetime (a point in time or an interval), a shared handle.
//
// Copies share one CMPIDateTime; it is never changed after it is made. It is owned
// by the wrapper when made by a factory below (released with the last handle), or
// borrowed from a value the CIMOM handed in.
//
// Factories (all owned):
//   makeCmpiDateTime(broker, cimText)          parses a 25-character CIM datetime text
//                                               ("yyyymmddhhmmss.mmmmmmsutc" or the
//                                               interval form "ddddddddhhmmss.mmmmmm:000");
//                                               any other text, "" included, throws
//                                               CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER)
//   makeCmpiDateTime(broker, seconds)          the point `seconds` after the epoch (UTC);
//                                               negative seconds throw INVALID_PARAMETER
//   makeCmpiDateTime(broker, value, interval)  CMPI binary form: microseconds since the
//                                               epoch, or the interval's length
//   makeCurrentDateTime(broker)                now
// makeCmpiDateTime(broker, 0) is the epoch. There is deliberately no const char*
// overload: it would make a literal 0 ambiguous.
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiCall.h"

#include <cmpift.h>

#include <ctime>
#include <memory>
#include <string>

namespace CmpiCpp {

class CmpiDateTime {
 public:
  // A null handle: every operation but isNull() throws.
  CmpiDateTime() = default;
  static CmpiDateTime borrow(const CMPIDateTime* dateTime);
  static CmpiDateTime adopt(CMPIDateTime* dateTime);

  bool isNull() const { return _shared == nullptr || _shared->object == nullptr; }

  // Microseconds since the epoch, or the length of an interval in microseconds.
  unsigned long long getBinary() const;
  bool isInterval() const;
  // Whole seconds since the epoch (or of the interval).
  std::time_t getTimeT() const;
  // The CIM datetime text, as the broker formats it.
  std::string str() const;

  // The CMPI object (null for a null handle); valid while a handle lives.
  const CMPIDateTime* get() const { return isNull() ? nullptr : _shared->object; }
  bool isOwned() const { return !isNull() && _shared->owned; }

 private:
  using Shared = detail::SharedObject<CMPIDateTime>;
  explicit CmpiDateTime(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
  const CMPIDateTime* object() const;  // throws for a null handle

  std::shared_ptr<Shared> _shared;
};

CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, const std::string& cimText);
CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, long secondsSinceEpoch);
CmpiDateTime makeCmpiDateTime(const CmpiBroker& broker, unsigned long long value, bool interval);
CmpiDateTime makeCurrentDateTime(const CmpiBroker& broker);

}  // namespace CmpiCpp
