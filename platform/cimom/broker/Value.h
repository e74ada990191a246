// Value: one CMPIData that owns what it points to, as the broker's objects keep
// property, key, argument, element and context-entry values.
//
// A value is made from what a caller passes to a set operation: strings,
// arrays, instances, references, date-times and the other encapsulated types
// are cloned, so the caller may release its own object right after; CMPI_chars
// becomes a CMPI_string and CMPI_charsA a CMPI_stringA; a null value pointer
// (or a null object pointer) gives a null value of the given type. The CMPIData
// handed out by data() points to objects this Value owns.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <string>
#include <vector>

namespace cimom::detail {

// CMPI_chars → CMPI_string, CMPI_charsA → CMPI_stringA; other types unchanged.
CMPIType normalizedType(CMPIType type);
// Types an array element may have (after normalizing).
bool isElementType(CMPIType type);
// Types a property, argument, context entry or returned datum may have.
bool isValueType(CMPIType type);
// Types a key of an object path may have.
bool isKeyType(CMPIType type);
// True when a value of this type points to an object it owns.
bool ownsObject(CMPIType type);

class Value {
 public:
  // A null value of the given type.
  explicit Value(CMPIType type = CMPI_null);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  // Copies a caller's value of `type` into *out. Fails with
  // CMPI_RC_ERR_INVALID_DATA_TYPE for a type no value may have and with
  // CMPI_RC_ERR_TYPE_MISMATCH for an array whose elements are of another type.
  static CMPIrc from(const CMPIValue* value, CMPIType type, Value* out);
  // Copies a CMPIData (its value when not null) into *out.
  static CMPIrc fromData(const CMPIData& data, Value* out);

  const CMPIData& data() const { return _data; }
  CMPIType type() const { return _data.type; }
  bool isNull() const { return (_data.state & CMPI_nullValue) != 0; }
  void setState(CMPIValueState state) { _data.state = state; }

  // Hands the data and the objects it points to over to the caller.
  CMPIData release();

 private:
  void swap(Value& other) noexcept;
  CMPIData _data;
};

// Releases the object a CMPIData owns (what Value::release handed out).
void releaseData(CMPIData& data);

// Named values in insertion order; names compare case-insensitively.
class NamedValues {
 public:
  // No class origin is kept: no CMPI call reads one back.
  struct Entry {
    std::string name;
    Value value;
  };

  const Entry* find(const char* name) const;
  // Replaces the value of an existing name in place, or appends.
  Entry& set(const char* name, Value value);
  size_t size() const { return _entries.size(); }
  const Entry& at(size_t index) const { return _entries[index]; }
  const std::vector<Entry>& entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace cimom::detail
