// The CIM type of each C++ value type.
#include "CmpiCpp/CmpiTypedValue.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiDateTime.h"
#include "CmpiCpp/CmpiObjectPath.h"

namespace CmpiCpp {
namespace detail {

namespace {
// The union is cleared first, so the bytes outside a narrow member such as uint8 are defined. The
// caller then has to set the member that matches type.
TypedValue ofType(CMPIType type) {
  TypedValue typed;
  typed.value = CMPIValue();
  typed.type = type;
  return typed;
}
}  // namespace

TypedValue typed(const char* value) {
  if (value == nullptr) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "null string value");
  TypedValue typed = ofType(CMPI_chars);
  // Only the pointer is stored, so the characters must stay alive until the value has been passed
  // to the broker.
  typed.value.chars = const_cast<char*>(value);  // CMPI copies; never written
  return typed;
}

// Passed on as a C string: the value ends at the first zero byte, and the string must outlive the
// result.
TypedValue typed(const std::string& value) {
  return typed(value.c_str());
}

TypedValue typed(bool value) {
  TypedValue typed = ofType(CMPI_boolean);
  typed.value.boolean = value ? 1 : 0;
  return typed;
}

// Treated as a number and not as a character, so 'A' becomes the uint8 value 65.
TypedValue typed(unsigned char value) {
  TypedValue typed = ofType(CMPI_uint8);
  typed.value.uint8 = value;
  return typed;
}

TypedValue typed(unsigned short value) {
  TypedValue typed = ofType(CMPI_uint16);
  typed.value.uint16 = value;
  return typed;
}

TypedValue typed(unsigned int value) {
  TypedValue typed = ofType(CMPI_uint32);
  typed.value.uint32 = value;
  return typed;
}

TypedValue typed(unsigned long long value) {
  TypedValue typed = ofType(CMPI_uint64);
  typed.value.uint64 = value;
  return typed;
}

// The sign of the C++ type decides: 5 becomes a sint32 and 5u a uint32, and as key values of
// object paths those two are not equal.
TypedValue typed(int value) {
  TypedValue typed = ofType(CMPI_sint32);
  typed.value.sint32 = value;
  return typed;
}

TypedValue typed(const CmpiArray& value) {
  if (value.isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "null array value");
  // An array type is the element type with the array flag added, so uint32 elements give
  // CMPI_ARRAY | CMPI_uint32.
  TypedValue typed = ofType(static_cast<CMPIType>(CMPI_ARRAY | value.getElementType()));
  // Refers to the object inside the CmpiArray, which must live until the call is made. Datetimes
  // and references below are handled the same way.
  typed.value.array = const_cast<CMPIArray*>(value.get());
  return typed;
}

TypedValue typed(const CmpiDateTime& value) {
  if (value.isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "null datetime value");
  TypedValue typed = ofType(CMPI_dateTime);
  typed.value.dateTime = const_cast<CMPIDateTime*>(value.get());
  return typed;
}

TypedValue typed(const CmpiObjectPath& value) {
  // The empty path has no CMPI object that a reference could point to.
  if (value.empty()) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "the empty path as a reference value");
  }
  TypedValue typed = ofType(CMPI_ref);
  typed.value.ref = const_cast<CMPIObjectPath*>(value.get());
  return typed;
}

}  // namespace detail
}  // namespace CmpiCpp
