// Internal: the CIM type the wrapper gives each C++ value type.
//
// typed() pairs a value with its CMPI type for setProperty, addKey, addArg and
// setElementAt: const char* and std::string are strings (passed as CMPI_chars,
// whose value argument is the character pointer itself; array elements become
// broker-made CMPI_string values, see CmpiArray.h), bool boolean, unsigned char uint8, unsigned
// short uint16, unsigned int uint32, unsigned long long uint64, int sint32, CmpiArray an array of
// its element type, CmpiDateTime datetime, CmpiObjectPath a reference. The result
// points into the given value and is valid while that value lives. Other arithmetic
// and enumeration types are rejected at compile time by the Rejected alias.
#pragma once

#include "CmpiCpp/CmpiCall.h"

#include <string>
#include <type_traits>

namespace CmpiCpp {

class CmpiArray;
class CmpiDateTime;
class CmpiObjectPath;

namespace detail {

// Enables the deleted catch-all overloads: any arithmetic or enumeration type that
// has no overload of its own (long, unsigned long, short, char, double, ...).
template <class T>
using Rejected = std::enable_if_t<std::is_arithmetic<T>::value || std::is_enum<T>::value, int>;

TypedValue typed(const char* value);  // throws CMPI_RC_ERR_INVALID_PARAMETER for null
TypedValue typed(const std::string& value);
TypedValue typed(bool value);
TypedValue typed(unsigned char value);
TypedValue typed(unsigned short value);
TypedValue typed(unsigned int value);
TypedValue typed(unsigned long long value);
TypedValue typed(int value);
TypedValue typed(const CmpiArray& value);       // throws for a null array
TypedValue typed(const CmpiDateTime& value);    // throws for a null datetime
TypedValue typed(const CmpiObjectPath& value);  // throws for the empty path

}  // namespace detail
}  // namespace CmpiCpp
