/*
 * Turns values and objects into text by recursing through what they contain. valueText writes
 * scalars itself and passes the rest to objectValueText, which unpacks arrays, paths, instances
 * and argument lists and comes back to valueText for their members. For an untyped pointer,
 * typeNameOf recognises the object by the address of its function table, and objectText then picks
 * the matching writer. Contained objects that cannot be unpacked appear as "?" and do not fail the
 * whole text.
 */
#include "Text.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Args.h"
#include "Array.h"
#include "Context.h"
#include "DateTime.h"
#include "Enumeration.h"
#include "Error.h"
#include "Instance.h"
#include "ObjectPath.h"
#include "Result.h"
#include "SelectExp.h"
#include "String.h"

namespace cimom::detail {

namespace {

// The longest 64-bit value has 20 digits, so 32 characters leave room for the terminator; the sign
// in signedText fits as well.
std::string unsignedText(unsigned long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%llu", value);
  return text;
}

std::string signedText(long long value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", value);
  return text;
}

// `digits` counts significant digits, not decimals. With 17 digits the double 0.1 reads
// 0.10000000000000001.
std::string realText(double value, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

std::string dateTimeText(const CMPIDateTime* dt) {
  if (DateTimeObj* obj = DateTimeObj::of(dt)) {
    return quoted(formatDateTime(obj->data));
  }
  return "?";
}

std::string pathValueText(const CMPIObjectPath* op) {
  if (ObjectPathObj* obj = ObjectPathObj::of(op)) {
    return quoted(pathText(obj->data.read()));
  }
  return "?";
}

// Two numbers give "{1, 2}" and an empty list gives "{}".
std::string listText(const std::vector<Value>& values) {
  std::string text = "{";
  for (size_t i = 0; i < values.size(); ++i) {
    text += (i == 0 ? "" : ", ") + valueText(values[i].data());
  }
  return text + "}";
}

// Entries keep their stored order, as in "(a = 1, b = 2)"; no entries give "()".
std::string namedText(const NamedValues& values) {
  std::string text = "(";
  for (size_t i = 0; i < values.size(); ++i) {
    const NamedValues::Entry& entry = values.at(i);
    text += (i == 0 ? "" : ", ") + entry.name + " = " + valueText(entry.value.data());
  }
  return text + ")";
}

std::string objectValueText(const CMPIData& data) {
  const CMPIValue& value = data.value;
  // The array flag is combined with the element type in one number, so it must be tested before
  // the switch, whose cases match only the bare types.
  if ((data.type & CMPI_ARRAY) != 0) {
    ArrayObj* obj = ArrayObj::of(value.array);
    return obj != nullptr ? listText(obj->data.elements) : "?";
  }
  switch (data.type) {
    case CMPI_string:
      // textOf also reads strings that another implementation made, so a string has text where
      // other foreign objects give "?".
      return quoted(textOf(value.string));
    case CMPI_dateTime:
      return dateTimeText(value.dateTime);
    case CMPI_ref:
      return pathValueText(value.ref);
    case CMPI_instance: {
      InstanceObj* obj = InstanceObj::of(value.inst);
      return obj != nullptr ? instanceText(obj->data) : "?";
    }
    case CMPI_args: {
      ArgsObj* obj = ArgsObj::of(value.args);
      return obj != nullptr ? namedText(obj->data) : "?";
    }
    case CMPI_enumeration: {
      EnumerationObj* obj = EnumerationObj::of(value.Enum);
      return obj != nullptr ? listText(obj->data.items) : "?";
    }
    case CMPI_filter: {
      SelectExpObj* obj = SelectExpObj::of(value.filter);
      return obj != nullptr ? quoted(obj->data.query) : "?";
    }
    default:
      return "?";
  }
}

// The function table of an object: the second member of every encapsulated
// type, read without assuming which type the object is.
const void* tableOf(const void* object) {
  const void* table = nullptr;
  // The offset taken from CMPIString serves for all kinds, which holds only while each of them
  // starts with `hdl` and `ft` in the same layout. Copying the bytes avoids reading the object
  // through an unrelated type.
  std::memcpy(&table, static_cast<const char*>(object) + offsetof(CMPIString, ft), sizeof table);
  return table;
}

struct Kind {
  const void* table;
  const char* name;
};

// An object whose table is not listed here counts as foreign: typeNameOf gives null and objectText
// gives false. A new kind needs a row here and a branch in objectText or asData.
const Kind kKinds[] = {
    {&kInstanceFT, "CMPIInstance"},
    {&kObjectPathFT, "CMPIObjectPath"},
    {&kArgsFT, "CMPIArgs"},
    {&kStringFT, "CMPIString"},
    {&kArrayFT, "CMPIArray"},
    {&kDateTimeFT, "CMPIDateTime"},
    {&kEnumerationFT, "CMPIEnumeration"},
    {&kContextFT, "CMPIContext"},
    {&kResultFT, "CMPIResult"},
    {&kSelectExpFT, "CMPISelectExp"},
    {&kErrorFT, "CMPIError"},
};

// Wraps an object of a known kind as the value of that type, for valueText.
CMPIData asData(const void* object, const void* table) {
  CMPIData data;
  std::memset(&data, 0, sizeof data);
  data.state = CMPI_goodValue;
  void* handle = const_cast<void*>(object);
  if (table == &kInstanceFT) {
    data.type = CMPI_instance;
    data.value.inst = static_cast<CMPIInstance*>(handle);
  } else if (table == &kObjectPathFT) {
    data.type = CMPI_ref;
    data.value.ref = static_cast<CMPIObjectPath*>(handle);
  } else if (table == &kArgsFT) {
    data.type = CMPI_args;
    data.value.args = static_cast<CMPIArgs*>(handle);
  } else if (table == &kStringFT) {
    data.type = CMPI_string;
    data.value.string = static_cast<CMPIString*>(handle);
  } else if (table == &kArrayFT) {
    auto* array = static_cast<CMPIArray*>(handle);
    // The array object stores the bare element type; the flag is added so that objectValueText
    // takes its array branch.
    data.type = static_cast<CMPIType>(ArrayObj::of(array)->data.type | CMPI_ARRAY);
    data.value.array = array;
  } else if (table == &kDateTimeFT) {
    data.type = CMPI_dateTime;
    data.value.dateTime = static_cast<CMPIDateTime*>(handle);
  } else if (table == &kEnumerationFT) {
    data.type = CMPI_enumeration;
    data.value.Enum = static_cast<CMPIEnumeration*>(handle);
  } else if (table == &kSelectExpFT) {
    data.type = CMPI_filter;
    data.value.filter = static_cast<CMPISelectExp*>(handle);
  } else {
    // Contexts, results and errors have no value type here and would read "NULL", so objectText
    // handles them before it calls asData.
    data.type = CMPI_null;
    data.state = CMPI_nullValue;
  }
  return data;
}

// Optional parts are left out when unset. Code 1 with entity "disk", id "E7" and message "full"
// gives: error 1 "disk" "E7": "full".
std::string errorText(const ErrorData& error) {
  std::string text = "error " + signedText(static_cast<long long>(error.statusCode));
  if (error.owningEntity) {
    text += " " + quoted(*error.owningEntity);
  }
  if (error.messageId) {
    text += " " + quoted(*error.messageId);
  }
  if (error.message) {
    text += ": " + quoted(*error.message);
  }
  return text;
}

}  // namespace

// Escaping is applied again at each level of nesting. A path C.k="x" used as a reference value
// becomes "C.k=\"x\"", so the inner quotes do not end the outer text.
std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      result += '\\';
    }
    result += c;
  }
  return result + "\"";
}

std::string valueText(const CMPIData& data) {
  // The null state is tested as a bit and before the union is read, so a key, whose state is
  // CMPI_keyValue, still shows its value.
  if ((data.state & CMPI_nullValue) != 0 || data.type == CMPI_null) {
    return "NULL";
  }
  const CMPIValue& value = data.value;
  switch (data.type) {
    case CMPI_boolean:
      return value.boolean ? "TRUE" : "FALSE";
    case CMPI_char16:
      return unsignedText(value.char16);
    case CMPI_uint8:
      return unsignedText(value.uint8);
    case CMPI_uint16:
      return unsignedText(value.uint16);
    case CMPI_uint32:
      return unsignedText(value.uint32);
    case CMPI_uint64:
      return unsignedText(value.uint64);
    case CMPI_sint8:
      return signedText(value.sint8);
    case CMPI_sint16:
      return signedText(value.sint16);
    case CMPI_sint32:
      return signedText(value.sint32);
    case CMPI_sint64:
      return signedText(value.sint64);
    case CMPI_real32:
      // Nine significant digits are enough to tell any two floats apart, and 17 do the same for
      // doubles.
      return realText(value.real32, 9);
    case CMPI_real64:
      return realText(value.real64, 17);
    case CMPI_ptr:
    case CMPI_charsptr:
      // Printing the address would make the text differ from run to run.
      return "<pointer>";
    default:
      return objectValueText(data);
  }
}

// Host "h", namespace "root", class "C" and keys a=1 and b="x" give //h/root:C.a=1,b="x". Without
// a namespace the same path starts //h/C.
std::string pathText(const PathData& path) {
  std::string text;
  if (!path.host.empty()) {
    text += "//" + path.host + "/";
  }
  if (!path.nameSpace.empty()) {
    text += path.nameSpace + ":";
  }
  text += path.className;
  for (size_t i = 0; i < path.keys.size(); ++i) {
    const NamedValues::Entry& key = path.keys.at(i);
    text += (i == 0 ? "." : ",") + key.name + "=" + valueText(key.value.data());
  }
  return text;
}

// Only the class name of the path is used, not its keys. Without visible properties the text is
// "instance of C { }".
std::string instanceText(const InstanceData& instance) {
  std::string text = "instance of " + instance.path.className + " {";
  for (const NamedValues::Entry* property : instance.visibleProperties()) {
    text += " " + property->name + " = " + valueText(property->value.data()) + ";";
  }
  return text + " }";
}

// A non-null `object` must point to an encapsulated CMPI object, because its first two members are
// read before its kind is known.
const char* typeNameOf(const void* object) {
  if (object == nullptr) {
    return nullptr;
  }
  const void* handle = nullptr;
  std::memcpy(&handle, static_cast<const char*>(object) + offsetof(CMPIString, hdl), sizeof handle);
  // Rejecting a null `hdl` here lets objectText and asData use the result of `of` without a null
  // test: the handle and the table have both been checked by then.
  if (handle == nullptr) {
    return nullptr;
  }
  const void* table = tableOf(object);
  for (const Kind& kind : kKinds) {
    if (kind.table == table) {
      return kind.name;
    }
  }
  return nullptr;
}

// At the top level strings, paths and date-times come without the surrounding quotes they get
// inside other values. `out` is left untouched when the result is false.
bool objectText(const void* object, std::string* out) {
  if (typeNameOf(object) == nullptr) {
    return false;
  }
  const void* table = tableOf(object);
  if (table == &kContextFT) {
    *out = "context " + namedText(ContextObj::of(static_cast<const CMPIContext*>(object))->data);
  } else if (table == &kResultFT) {
    *out = "result";
  } else if (table == &kErrorFT) {
    *out = errorText(ErrorObj::of(static_cast<const CMPIError*>(object))->data);
  } else if (table == &kStringFT) {
    *out = textOf(static_cast<const CMPIString*>(object));
  } else if (table == &kObjectPathFT) {
    *out = pathText(ObjectPathObj::of(static_cast<const CMPIObjectPath*>(object))->data.read());
  } else if (table == &kDateTimeFT) {
    *out = formatDateTime(DateTimeObj::of(static_cast<const CMPIDateTime*>(object))->data);
  } else {
    *out = valueText(asData(object, table));
  }
  return true;
}

}  // namespace cimom::detail
