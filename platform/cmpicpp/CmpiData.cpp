// CmpiData: text of a value and its exact conversions.
#include "CmpiCpp/CmpiData.h"

#include "CmpiCpp/CmpiArray.h"
#include "CmpiCpp/CmpiCall.h"
#include "CmpiCpp/CmpiDateTime.h"
#include "CmpiCpp/CmpiInstance.h"
#include "CmpiCpp/CmpiObjectPath.h"

#include <cstdio>
#include <string>

namespace CmpiCpp {

namespace {

// The format pads to four hex digits but does not cut longer codes, so type 16 reads "0x0010".
// Even eight digits with the prefix and the terminator take 11 of the 16 bytes.
std::string hexType(CMPIType type) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04x", static_cast<unsigned>(type));
  return text;
}

// Seventeen significant digits are enough to read any double back unchanged, at the price of texts
// such as "0.10000000000000001" for 0.1. The longest result, with sign, point and a three-digit
// exponent, is 24 characters and fits the buffer.
std::string realText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A string can arrive as a CMPIString or as a plain char pointer; expect() accepts either where a
// string is wanted, and str() then reads the matching union member.
bool isStringType(CMPIType type) {
  return type == CMPI_string || type == CMPI_chars;
}

}  // namespace

// A default value is null: str() gives an empty text for it, and a conversion fails in expect() at
// the type test, because CMPI_null matches no target type.
CmpiData::CmpiData() {
  _data.type = CMPI_null;
  _data.state = CMPI_nullValue;
  _data.value = CMPIValue();
}

// Either flag is enough, so a value that was not found counts as null too. Code that must tell the
// two apart has to test CMPI_notFound itself, as expect() does.
bool CmpiData::isNull() const {
  return (_data.state & (CMPI_nullValue | CMPI_notFound)) != 0;
}

// The order of the tests decides the error. A missing value is reported first with its own code,
// then a wrong type, then a null of the right type; a null uint16 asked for as a uint32 is
// therefore reported as a type mismatch, not as a null.
void CmpiData::expect(CMPIType type, const char* target) const {
  if (_data.state & CMPI_notFound) {
    throw CmpiStatus(CMPI_RC_ERR_NO_SUCH_PROPERTY, std::string("no value to convert to ") + target);
  }
  // Apart from the two string forms the match is exact: a uint16 is not widened to a uint32, even
  // though its value would fit.
  const bool matches = type == CMPI_string ? isStringType(_data.type) : _data.type == type;
  if (!matches) {
    throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH,
                     "value of type " + hexType(_data.type) + " is not " + target);
  }
  if (isNull()) {
    throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH, std::string("null value is not ") + target);
  }
}

// Null gives an empty text instead of an exception, so a caller that must tell null from an empty
// string has to ask isNull() first.
std::string CmpiData::str() const {
  if (isNull()) return "";
  const CMPIValue& v = _data.value;
  switch (_data.type) {
    case CMPI_string:
      return detail::text(v.string);
    case CMPI_chars:
      return v.chars != nullptr ? v.chars : "";
    case CMPI_dateTime:
      // The borrowed handle is used just for this expression and does not own the datetime. A null
      // pointer gives a null handle, whose str() throws.
      return CmpiDateTime::borrow(v.dateTime).str();
    case CMPI_ref:
      return CmpiObjectPath::borrow(v.ref).str();
    case CMPI_boolean:
      return v.boolean ? "true" : "false";
    case CMPI_char16:
      // The character is written as its code: 'A' gives "65".
      return std::to_string(v.char16);
    case CMPI_uint8:
      return std::to_string(v.uint8);
    case CMPI_uint16:
      return std::to_string(v.uint16);
    case CMPI_uint32:
      return std::to_string(v.uint32);
    case CMPI_uint64:
      return std::to_string(v.uint64);
    case CMPI_sint8:
      return std::to_string(v.sint8);
    case CMPI_sint16:
      return std::to_string(v.sint16);
    case CMPI_sint32:
      return std::to_string(v.sint32);
    case CMPI_sint64:
      return std::to_string(v.sint64);
    case CMPI_real32:
      // Widening to double exposes the float's rounding: 0.1f is written as "0.10000000149011612".
      return realText(v.real32);
    case CMPI_real64:
      return realText(v.real64);
    default:
      // Types without a case end here, among them instances and arrays.
      throw CmpiStatus(CMPI_RC_ERR_TYPE_MISMATCH,
                       "value of type " + hexType(_data.type) + " has no text");
  }
}

std::string CmpiData::convert(Tag<std::string>) const {
  // Must come before str(), which would turn a null into an empty text and would also accept
  // numbers.
  expect(CMPI_string, "a string");
  return str();
}

bool CmpiData::convert(Tag<bool>) const {
  expect(CMPI_boolean, "a boolean");
  return _data.value.boolean != 0;
}

unsigned char CmpiData::convert(Tag<unsigned char>) const {
  expect(CMPI_uint8, "a uint8");
  return _data.value.uint8;
}

unsigned short CmpiData::convert(Tag<unsigned short>) const {
  expect(CMPI_uint16, "a uint16");
  return _data.value.uint16;
}

unsigned int CmpiData::convert(Tag<unsigned int>) const {
  expect(CMPI_uint32, "a uint32");
  return _data.value.uint32;
}

unsigned long long CmpiData::convert(Tag<unsigned long long>) const {
  expect(CMPI_uint64, "a uint64");
  return _data.value.uint64;
}

int CmpiData::convert(Tag<int>) const {
  expect(CMPI_sint32, "a sint32");
  return _data.value.sint32;
}

CmpiInstance CmpiData::convert(Tag<CmpiInstance>) const {
  expect(CMPI_instance, "an instance");
  // The handle is borrowed, so it does not keep the instance alive; it may be used only while the
  // object behind this value exists.
  return CmpiInstance::borrow(_data.value.inst);
}

CmpiObjectPath CmpiData::convert(Tag<CmpiObjectPath>) const {
  expect(CMPI_ref, "a reference");
  if (_data.value.ref == nullptr) return CmpiObjectPath();
  // Unlike the instance, array and datetime conversions, this one clones, so the returned path
  // owns its object and may outlive this value.
  return CmpiObjectPath::adopt(detail::clone(_data.value.ref));
}

CmpiArray CmpiData::convert(Tag<CmpiArray>) const {
  // Any array type matches: expect() gets the value's own type when it is an array.
  const CMPIType arrayType = (_data.type & CMPI_ARRAY) ? _data.type : CMPIType(CMPI_ARRAY);
  // For a non-array, arrayType is the bare CMPI_ARRAY flag, which cannot equal a type lacking that
  // flag, so expect() throws the mismatch.
  expect(arrayType, "an array");
  return CmpiArray::borrow(_data.value.array);
}

CmpiDateTime CmpiData::convert(Tag<CmpiDateTime>) const {
  expect(CMPI_dateTime, "a datetime");
  return CmpiDateTime::borrow(_data.value.dateTime);
}

}  // namespace CmpiCpp
