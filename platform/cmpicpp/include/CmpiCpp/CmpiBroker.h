// CmpiBroker: the CIMOM's broker handle, as a small copyable value.
//
// Wraps the `const CMPIBroker*` the CIMOM handed to the factory; copies copy the
// handle only. The broker belongs to the CIMOM. Every broker function the wrapper
// uses is reached through call(), which throws CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED,
// "broker function <name> is not available") when the handle, its table or the
// entry is null. The broker's reported version is never checked. Before an up-call (a
// function of CMPIBrokerFT, which the CIMOM may route to another library that logs to the
// same file) the lines this library holds are written out, so the log keeps their order.
#pragma once

#include "CmpiCpp/CmpiCall.h"
#include "LogSink.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <type_traits>
#include <utility>

namespace CmpiCpp {

namespace detail {
inline const CMPIBrokerFT* brokerTable(const CMPIBroker* b, const CMPIBrokerFT*) {
  return b != nullptr ? b->bft : nullptr;
}
inline const CMPIBrokerEncFT* brokerTable(const CMPIBroker* b, const CMPIBrokerEncFT*) {
  return b != nullptr ? b->eft : nullptr;
}
}  // namespace detail

class CmpiBroker {
 public:
  CmpiBroker(const CMPIBroker* handle = nullptr) : _handle(handle) {}  // implicit by design

  const CMPIBroker* get() const { return _handle; }

  // Calls the broker function `member` (of CMPIBrokerFT or CMPIBrokerEncFT) with
  // the broker handle first and `args` after it.
  template <class Table, class Fn, class... Args>
  auto call(Fn Table::*member, const char* name, Args&&... args) const {
    const Table* table = detail::brokerTable(_handle, static_cast<const Table*>(nullptr));
    if (std::is_same<Table, CMPIBrokerFT>::value) flushLogLines();
    return detail::entry<Table, Fn>(table, member, name)(_handle, std::forward<Args>(args)...);
  }

  // Whether the broker function exists (for optional uses, such as status texts).
  template <class Table, class Fn>
  bool has(Fn Table::*member) const {
    const Table* table = detail::brokerTable(_handle, static_cast<const Table*>(nullptr));
    return table != nullptr && table->*member != nullptr;
  }

 private:
  const CMPIBroker* _handle;
};

}  // namespace CmpiCpp
