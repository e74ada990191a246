// CmpiData: one typed CMPI value (a property, key, argument, array element,
// enumeration element or method return value).
//
// Holds the CMPIData as the broker returned it. It owns nothing: a string, path,
// instance, array or datetime inside it belongs to the object it was read from
// (or to the request), so a CmpiData is read while that object lives.
//
// Conversions are exact: a value converts only to the C++ type of its own CIM type
// (string to std::string, uint16 to unsigned short, uint32 to unsigned int, uint64
// to unsigned long long, uint8 to unsigned char, sint32 to int, boolean to bool,
// instance, reference, array, datetime). Anything else throws
// CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH), and so does a null value. No other target
// type compiles. A converted CmpiObjectPath is an owned clone; a converted
// CmpiInstance, CmpiArray or CmpiDateTime borrows the value's object.
#pragma once

#include <cmpidt.h>

#include <string>
#include <type_traits>

namespace CmpiCpp {

class CmpiInstance;
class CmpiObjectPath;
class CmpiArray;
class CmpiDateTime;

namespace detail {
template <class T>
struct IsDataTarget
    : std::integral_constant<
          bool,
          std::is_same<T, std::string>::value || std::is_same<T, bool>::value ||
              std::is_same<T, unsigned char>::value || std::is_same<T, unsigned short>::value ||
              std::is_same<T, unsigned int>::value || std::is_same<T, unsigned long long>::value ||
              std::is_same<T, int>::value || std::is_same<T, CmpiInstance>::value ||
              std::is_same<T, CmpiObjectPath>::value || std::is_same<T, CmpiArray>::value ||
              std::is_same<T, CmpiDateTime>::value> {};
}  // namespace detail

class CmpiData {
 public:
  // A null value of no type.
  CmpiData();
  explicit CmpiData(const CMPIData& data) : _data(data) {}

  CMPIType getType() const { return _data.type; }
  CMPIValueState getState() const { return _data.state; }
  // True for a null value (and for a value that was not found).
  bool isNull() const;
  CMPIData toCMPI() const { return _data; }

  // The value as text: a string's text; a datetime's CIM datetime text; a number in
  // decimal; a boolean as "true" or "false"; a reference as CmpiObjectPath::str().
  // A null value gives "". Instances, arrays and other types throw
  // CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH).
  std::string str() const;

  // The value as T, one of the target types above; see the header comment.
  template <class T>
  T as() const {
    static_assert(detail::IsDataTarget<T>::value, "CmpiData converts only to its own CIM type");
    return convert(Tag<T>());
  }

  template <class T, std::enable_if_t<detail::IsDataTarget<T>::value, int> = 0>
  operator T() const {  // implicit by design
    return as<T>();
  }

 private:
  template <class T>
  struct Tag {};

  std::string convert(Tag<std::string>) const;
  bool convert(Tag<bool>) const;
  unsigned char convert(Tag<unsigned char>) const;
  unsigned short convert(Tag<unsigned short>) const;
  unsigned int convert(Tag<unsigned int>) const;
  unsigned long long convert(Tag<unsigned long long>) const;
  int convert(Tag<int>) const;
  CmpiInstance convert(Tag<CmpiInstance>) const;
  CmpiObjectPath convert(Tag<CmpiObjectPath>) const;
  CmpiArray convert(Tag<CmpiArray>) const;
  CmpiDateTime convert(Tag<CmpiDateTime>) const;

  // Throws unless the value is a good (non-null) value of `type`.
  void expect(CMPIType type, const char* target) const;

  CMPIData _data;
};

}  // namespace CmpiCpp
