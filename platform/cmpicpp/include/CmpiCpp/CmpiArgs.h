// CmpiArgs: the named arguments of a method call, a shared handle.
//
// Copies share one CMPIArgs. The in-arguments of a request are borrowed from the
// CIMOM (never released; adding to them first replaces them, for all handles, by
// an owned clone); arguments made by makeCmpiArgs are owned (released with the
// last handle). A null handle (the CIMOM passed no arguments) has no arguments.
//
// addArg picks the CIM type from the C++ type (see CmpiTypedValue.h); any other
// arithmetic type does not compile.
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiTypedValue.h"

#include <cmpift.h>

#include <memory>
#include <string>
#include <utility>

namespace CmpiCpp {

class CmpiArray;
class CmpiDateTime;
class CmpiMBService;

class CmpiArgs {
 public:
  CmpiArgs() = default;
  static CmpiArgs borrow(const CMPIArgs* args);
  static CmpiArgs adopt(CMPIArgs* args);

  bool isNull() const { return _shared == nullptr || _shared->object == nullptr; }

  // Throws CmpiStatus with the broker's code; a missing argument gives
  // CMPI_RC_ERR_NO_SUCH_PROPERTY.
  CmpiData getArg(const std::string& name) const;
  unsigned getArgCount() const;
  // The argument at `index`: its name and value.
  std::pair<CmpiName, CmpiData> getArgAt(unsigned index) const;

  void addArg(const CmpiName& name, const char* value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, const std::string& value) const {
    set(name, detail::typed(value));
  }
  void addArg(const CmpiName& name, bool value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, unsigned char value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, unsigned short value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, unsigned int value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, unsigned long long value) const {
    set(name, detail::typed(value));
  }
  void addArg(const CmpiName& name, int value) const { set(name, detail::typed(value)); }
  void addArg(const CmpiName& name, const CmpiArray& value) const {
    set(name, detail::typed(value));
  }
  void addArg(const CmpiName& name, const CmpiDateTime& value) const {
    set(name, detail::typed(value));
  }
  void addArg(const CmpiName& name, const CmpiObjectPath& value) const {
    set(name, detail::typed(value));
  }
  template <class T, detail::Rejected<T> = 0>
  void addArg(const CmpiName& name, T value) const = delete;

  // The CMPI object (null for a null handle); valid while a handle lives.
  const CMPIArgs* get() const { return isNull() ? nullptr : _shared->object; }
  bool isOwned() const { return !isNull() && _shared->owned; }

 private:
  friend class CmpiMBService;
  using Shared = detail::SharedObject<CMPIArgs>;
  explicit CmpiArgs(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
  // The object to write into (an owned clone of borrowed arguments).
  CMPIArgs* writable() const;
  void set(const CmpiName& name, const detail::TypedValue& value) const;

  std::shared_ptr<Shared> _shared;
};

// New, empty arguments, owned by the wrapper.
CmpiArgs makeCmpiArgs(const CmpiBroker& broker);

}  // namespace CmpiCpp
