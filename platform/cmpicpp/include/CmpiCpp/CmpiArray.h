// CmpiArray: a CIM array of one element type, a shared handle.
//
// Copies share one CMPIArray. The array is either owned by the wrapper (made by
// makeCmpiArray; released with the last handle) or borrowed from a value the
// CIMOM handed in (never released; setting an element first replaces it, for all
// handles, by an owned clone). Elements not set stay null.
//
// setElementAt picks the CMPI type from the C++ type (see CmpiTypedValue.h); the
// broker checks it against the element type. A text becomes a CMPI_string
// element made by the broker the array was made with (object managers take
// only elements of an array's own type, and a string array's type is
// CMPI_string); a borrowed array has no broker, so a text element set into it
// throws CMPI_RC_ERR_INVALID_HANDLE. Other arithmetic types do not compile: cut
// a value to the element type at the call site, for example
// static_cast<unsigned short>(v & 0xFFFF).
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiObjectPath.h"
#include "CmpiCpp/CmpiTypedValue.h"

#include <cmpift.h>

#include <memory>
#include <string>

namespace CmpiCpp {

class CmpiDateTime;

class CmpiArray {
 public:
  // A null handle: every operation but isNull() throws.
  CmpiArray() = default;
  static CmpiArray borrow(const CMPIArray* array);
  // Owns `array`; `broker` makes the string elements set into it.
  static CmpiArray adopt(CMPIArray* array, const CmpiBroker& broker);

  bool isNull() const { return _shared == nullptr || _shared->object == nullptr; }

  unsigned getSize() const;
  // The element type (CMPI_string, CMPI_uint16, ...), without the array flag.
  CMPIType getElementType() const;
  CmpiData getElementAt(unsigned index) const;

  void setElementAt(unsigned index, const char* value) const { set(index, detail::typed(value)); }
  void setElementAt(unsigned index, const std::string& value) const {
    set(index, detail::typed(value));
  }
  void setElementAt(unsigned index, bool value) const { set(index, detail::typed(value)); }
  void setElementAt(unsigned index, unsigned char value) const { set(index, detail::typed(value)); }
  void setElementAt(unsigned index, unsigned short value) const {
    set(index, detail::typed(value));
  }
  void setElementAt(unsigned index, unsigned int value) const { set(index, detail::typed(value)); }
  void setElementAt(unsigned index, unsigned long long value) const {
    set(index, detail::typed(value));
  }
  void setElementAt(unsigned index, int value) const { set(index, detail::typed(value)); }
  void setElementAt(unsigned index, const CmpiDateTime& value) const {
    set(index, detail::typed(value));
  }
  void setElementAt(unsigned index, const CmpiObjectPath& value) const {
    set(index, detail::typed(value));
  }
  template <class T, detail::Rejected<T> = 0>
  void setElementAt(unsigned index, T value) const = delete;

  // The CMPI object (null for a null handle); valid while a handle lives.
  const CMPIArray* get() const { return isNull() ? nullptr : _shared->object; }
  bool isOwned() const { return !isNull() && _shared->owned; }

 private:
  using Shared = detail::SharedObject<CMPIArray>;
  CmpiArray(std::shared_ptr<Shared> shared, const CmpiBroker& broker)
      : _shared(std::move(shared)), _broker(broker) {}
  const CMPIArray* object() const;  // throws for a null handle
  void set(unsigned index, const detail::TypedValue& value) const;
  void setString(unsigned index, const char* chars) const;

  std::shared_ptr<Shared> _shared;
  CmpiBroker _broker;  // null for a borrowed array
};

// A new array of `count` null elements of `elementType` (count 0 allowed), owned by
// the wrapper.
CmpiArray makeCmpiArray(const CmpiBroker& broker, unsigned count, CMPIType elementType);

}  // namespace CmpiCpp
