// JSON forms of CMPI paths, instances and values, for cimhost --format json.
//
//   path:     {"namespace": NS, "classname": CLASS, "keys": {NAME: VALUE, ...}}
//   instance: {"namespace", "classname", "keys", "properties": {NAME: VALUE, ...}}
//   value:    {"type": "uint16" | "string[]" | "ref" | ..., "value": ...}
//             references as path objects, date-times as strings, NULL as null.
// Object order is the order of the CMPI object; nothing here keeps a CMPI object.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <nlohmann/json.hpp>

namespace cimom {

using Json = nlohmann::ordered_json;

Json pathJson(const CMPIObjectPath* op);
Json instanceJson(const CMPIInstance* inst);
Json valueJson(const CMPIData& data);

}  // namespace cimom
