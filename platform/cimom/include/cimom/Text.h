// Text forms of CMPI values as cimhost reads and prints them.
//
// Object paths:  NAMESPACE:CLASS.KEY="value",KEY2=12,REF="ns:C.K=\"v\""
//   (a namespace is optional inside a nested reference; NAMESPACE:CLASS alone
//   names a class). String and reference key values are quoted with MOF
//   escapes; a quoted value that is itself a whole path with keys is a
//   reference. Unquoted values are true/false or integers.
// Typed values:  NAME=TYPE:VALUE, TYPE one of string boolean uint8 uint16
//   uint32 uint64 sint8 sint16 sint32 sint64 real32 real64 datetime ref; a
//   VALUE in double quotes is unquoted first.
// Instances print in MOF instance syntax, values as in MOF.
//
// Ownership: objects made here come from the broker's encapsulated-type
// functions and so belong to the innermost CallScope of the calling thread, or
// to the caller when none is active. Nothing here keeps a CMPI object.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <stdexcept>
#include <string>

namespace cimom {

class TextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses a path; throws TextError. With requireNamespace, NAMESPACE: must lead.
CMPIObjectPath* parseObjectPath(const CMPIBroker* mb, const std::string& text,
                                bool requireNamespace = true);

// The path in the syntax parseObjectPath reads (keys in the path's order).
std::string formatObjectPath(const CMPIObjectPath* op);

// Paths equal as CIM names compare: namespace and class case-insensitively,
// keys in any order with equal values; the host is ignored.
bool samePath(const CMPIObjectPath* a, const CMPIObjectPath* b);

struct TypedValue {
  std::string name;
  CMPIData data;  // state CMPI_goodValue
};

// Parses NAME=TYPE:VALUE; throws TextError.
TypedValue parseTypedValue(const CMPIBroker* mb, const std::string& assignment);

// MOF text of a value: strings quoted and escaped, arrays {a, b}, references
// and date-times quoted, null values NULL.
std::string formatValue(const CMPIData& data);

// CIM type name of a CMPI type: "string", "uint16", "datetime", "ref",
// "instance", arrays with "[]" appended.
std::string typeName(CMPIType type);

// instance of CLASS\n{\n    NAME = VALUE;\n};
std::string formatInstance(const CMPIInstance* inst);

// MOF string literal of `text`, with quotes.
std::string quoteMof(const std::string& text);

// Text of a CMPIString (empty for null).
std::string cmpiText(const CMPIString* s);

// "CMPI_RC_ERR_NOT_FOUND" for 6, "UNKNOWN" for codes CMPI does not define.
const char* rcName(CMPIrc rc);

// "CMPI status 6 (CMPI_RC_ERR_NOT_FOUND): message" (no ": " when empty).
std::string statusText(CMPIrc rc, const std::string& message);

}  // namespace cimom
