// JSON forms of CMPI paths, instances and values, for cimhost --format json.
//
//   path:     {"namespace": NS, "classname": CLASS, "keys": {NAME: VALUE, ...}}
//   instance: {"namespace", "classname", "keys", "properties": {NAME: VALUE, ...}}
//   value:    {"type": "uint16" | "string[]" | "ref" | ..., "value": ...}
//             references as path objects, date-times as strings, NULL as null.
// Object order is the order of the CMPI object; nothing here keeps a CMPI object.
// A CIM string may hold bytes that are not UTF-8 (a host name, a value from a provider);
// dumpJson writes each such byte as the text \xHH (as the MOF output does), so the output
// is always valid JSON and printing never throws.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <nlohmann/json.hpp>

#include <string>

namespace cimom {

using Json = nlohmann::ordered_json;

Json pathJson(const CMPIObjectPath* op);
Json instanceJson(const CMPIInstance* inst);
Json valueJson(const CMPIData& data);

// `text` with every byte that is not part of a well-formed UTF-8 sequence written as \xHH.
std::string validUtf8(const std::string& text);

// j.dump(indent) with every string and object key made valid UTF-8 first.
std::string dumpJson(const Json& j, int indent = -1);

}  // namespace cimom
