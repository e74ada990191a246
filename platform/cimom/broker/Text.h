// Deterministic text of the broker's values and objects, for toString.
//
// Paths read "//host/namespace:Class.key1=value1,key2=value2" with the host part
// only when a host is set, the namespace part only when a namespace is set and
// keys in insertion order. Values are written as in MOF: strings, date-times
// and references in double quotes with '"' and '\' escaped by a backslash (a
// reference is the quoted text of its path), booleans TRUE/FALSE, numbers in
// decimal, arrays in braces, null as NULL.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <string>

namespace cimom::detail {

struct PathData;
struct InstanceData;

std::string quoted(const std::string& text);
std::string valueText(const CMPIData& data);
std::string pathText(const PathData& path);
// "instance of Class { Name = "x"; Count = 3; }" with the visible properties.
std::string instanceText(const InstanceData& instance);

// The type name ("CMPIInstance", "CMPIObjectPath", ...) of an object of this
// broker; null for a null or foreign one.
const char* typeNameOf(const void* object);
// The text of any object of this broker; false for a null or foreign one.
bool objectText(const void* object, std::string* out);

}  // namespace cimom::detail
