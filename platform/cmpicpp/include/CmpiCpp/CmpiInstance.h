// CmpiInstance: a CIM instance, a shared handle.
//
// Copies share one CMPIInstance, so addProperty through a copy or a const
// reference changes the same instance. The instance is either owned by the
// wrapper (made by makeCmpiInstance; released with the last handle) or borrowed
// from the CIMOM (a modifyInstance argument, an enumeration element; never
// released, valid for the request). Adding a property to a borrowed instance first
// replaces it, for all handles, by an owned clone.
//
// addProperty picks the CIM type from the C++ type (see CmpiTypedValue.h); any
// other arithmetic type does not compile. Adding a name again replaces the value
// in its position.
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

class CmpiInstance {
 public:
  // A null handle: every operation but isNull() throws.
  CmpiInstance() = default;
  static CmpiInstance borrow(const CMPIInstance* instance);
  static CmpiInstance adopt(CMPIInstance* instance);

  bool isNull() const { return _shared == nullptr || _shared->object == nullptr; }

  void addProperty(const CmpiName& name, const char* value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, const std::string& value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, bool value) const { set(name, detail::typed(value)); }
  void addProperty(const CmpiName& name, unsigned char value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, unsigned short value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, unsigned int value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, unsigned long long value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, int value) const { set(name, detail::typed(value)); }
  void addProperty(const CmpiName& name, const CmpiArray& value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, const CmpiDateTime& value) const {
    set(name, detail::typed(value));
  }
  void addProperty(const CmpiName& name, const CmpiObjectPath& value) const {
    set(name, detail::typed(value));
  }
  template <class T, detail::Rejected<T> = 0>
  void addProperty(const CmpiName& name, T value) const = delete;

  // Throws CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY) for a missing property.
  CmpiData getProperty(const CmpiName& name) const;
  unsigned getPropertyCount() const;
  // The property at `index` in insertion order: its name and value.
  std::pair<CmpiName, CmpiData> getPropertyAt(unsigned index) const;

  // The class name of the instance's path.
  CmpiName getClassName() const;
  // An owned copy of the instance's path.
  CmpiObjectPath getPath() const;

  // The CMPI object (null for a null handle); valid while a handle lives.
  const CMPIInstance* get() const { return isNull() ? nullptr : _shared->object; }
  bool isOwned() const { return !isNull() && _shared->owned; }

 private:
  using Shared = detail::SharedObject<CMPIInstance>;
  explicit CmpiInstance(std::shared_ptr<Shared> shared) : _shared(std::move(shared)) {}
  const CMPIInstance* object() const;  // throws for a null handle
  void set(const CmpiName& name, const detail::TypedValue& value) const;

  std::shared_ptr<Shared> _shared;
};

// A new instance on `path`, owned by the wrapper.
CmpiInstance makeCmpiInstance(const CmpiBroker& broker, const CmpiObjectPath& path);

}  // namespace CmpiCpp
