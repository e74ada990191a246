/*
 * Reads the fields of one JSON object with type and range checks, and collects problems instead of
 * stopping at them: a bad field adds an error and reads as its fallback or as empty. raw notes
 * each field it finds, so that finish, called after the last read, can warn about the fields left
 * over. A reader of a nested object adds to the same problems as its parent and builds its
 * location through the parent, which must therefore outlive it.
 */
#include "FieldReader.h"

#include "hw/HardwareDescription.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <utility>

namespace {

// Room for the fields found in one object (the largest records have some forty fields), so
// that finding a field does not allocate.
const std::size_t kExpectedFields = 64;

}  // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string where, ReadProblems& problems,
                         std::string* form)
    : _object(object), _where(std::move(where)), _problems(problems), _form(form) {
  // A value that is not an object costs just this one error: raw then finds nothing, so the reads
  // give their fallbacks, and finish stays silent.
  if (!_object.is_object()) _problems.errors.push_back(location() + ": expected an object");
  _found.reserve(kExpectedFields);
}

// Keeps only the parent, the name pointer and the index; the location text is put together when a
// problem has to be reported. The characters of the name must therefore stay valid as long as this
// reader is used.
FieldReader::FieldReader(const nlohmann::json& object, const FieldReader& parent, const char* name,
                         std::size_t index)
    : _object(object),
      _parent(&parent),
      _name(name),
      _index(index),
      _problems(parent._problems),
      _form(parent._form) {
  if (!_object.is_object()) _problems.errors.push_back(location() + ": expected an object");
  _found.reserve(kExpectedFields);
}

FieldReader::FieldReader(const nlohmann::json& object, const FieldReader& parent, const char* name,
                         std::size_t index, std::string& form)
    : FieldReader(object, parent, name, index) {
  _form = &form;
}

// A null form means that nothing is recorded. The eight bytes are in the machine's own byte order,
// so forms from machines of different byte order do not compare.
void FieldReader::appendNumber(std::string* form, std::uint64_t value) {
  if (form == nullptr) return;
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  form->append(bytes, sizeof bytes);
}

void FieldReader::appendText(std::string* form, std::string_view value) {
  if (form == nullptr) return;
  // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a", "bc"
  // give different bytes.
  appendNumber(form, value.size());
  form->append(value.data(), value.size());
}

// An absent field reads as an empty object, so a reader built on it takes its fallbacks without an
// error. The object is static because the returned reference must outlive the call.
const nlohmann::json& FieldReader::nested(const char* name) {
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* field = raw(name);
  return field != nullptr ? *field : empty;
}

// Climbs to the first reader by way of where: if that one is "root", element 2 of its "paths" is
// "root.paths[2]", and a "port" in there is "root.paths[2].port".
std::string FieldReader::location() const {
  if (_parent == nullptr) return _where;
  std::string out = _parent->where(_name);
  if (_index != kNoIndex) out += "[" + std::to_string(_index) + "]";
  return out;
}

// Does not note the field as found, so finish still reports a field that is only tested here as
// unknown.
bool FieldReader::has(const char* name) const {
  return _object.is_object() && _object.contains(std::string_view(name));
}

std::string FieldReader::where(const char* name) const {
  return location() + "." + name;
}

void FieldReader::error(const char* name, const std::string& message) {
  _problems.errors.push_back(where(name) + ": " + message);
}

const nlohmann::json* FieldReader::raw(const char* name) {
  if (!_object.is_object()) return nullptr;
  const auto found = _object.find(std::string_view(name));
  if (found == _object.end()) return nullptr;
  // Noted before any type check, so a field of the wrong type gives an error but not an
  // unknown-field warning too. A field read twice is noted twice.
  _found.push_back(&*found);
  return &*found;
}

std::string FieldReader::text(const char* name, const std::string& fallback) {
  const nlohmann::json* field = raw(name);
  const std::string* value = &fallback;
  if (field != nullptr) {
    if (field->is_string()) {
      value = field->get_ptr<const std::string*>();
    } else {
      error(name, "expected a text");
    }
  }
  // Passes on the value that is returned, fallback included, so an absent field and one that
  // spells out the fallback look alike here.
  keepText(*value);
  return *value;
}

bool FieldReader::flag(const char* name, bool fallback) {
  bool value = fallback;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    if (field->is_boolean()) {
      value = field->get<bool>();
    } else {
      error(name, "expected true or false");
    }
  }
  keepNumber(value ? 1 : 0);
  return value;
}

// Leaves out untouched when the field is absent or bad, which is why callers load it with the
// fallback first and can ignore the result. Both bounds are allowed values.
bool FieldReader::readSigned(const char* name, std::int64_t low, std::int64_t high,
                             std::int64_t& out) {
  const nlohmann::json* field = raw(name);
  if (field == nullptr) return false;
  std::int64_t value = 0;
  if (!hw::readIntegerValue(*field, value) || value < low || value > high) {
    error(name, "expected an integer from " + std::to_string(low) + " to " + std::to_string(high) +
                    " (a number, or a decimal or 0x text)");
    return false;
  }
  out = value;
  return true;
}

// Takes a field already looked up, so that the uint64 overload can read one its caller found. For
// example, 70000 read by uint16 is above 65535: it is reported and the fallback stays.
bool FieldReader::readUnsigned(const char* name, const nlohmann::json* field, std::uint64_t high,
                               std::uint64_t& out) {
  if (field == nullptr) return false;
  std::uint64_t value = 0;
  if (!hw::readIntegerValue(*field, value) || value > high) {
    error(name, "expected an integer from 0 to " + std::to_string(high) +
                    " (a number, or a decimal or 0x text)");
    return false;
  }
  out = value;
  return true;
}

std::int32_t FieldReader::int32(const char* name, std::int32_t fallback) {
  std::int64_t value = fallback;
  readSigned(name, std::numeric_limits<std::int32_t>::min(),
             std::numeric_limits<std::int32_t>::max(), value);
  // The conversion extends the sign, so -1 is passed on as 0xffffffffffffffff, the same as in
  // int64.
  keepNumber(static_cast<std::uint64_t>(value));
  return static_cast<std::int32_t>(value);
}

std::int64_t FieldReader::int64(const char* name, std::int64_t fallback) {
  std::int64_t value = fallback;
  readSigned(name, std::numeric_limits<std::int64_t>::min(),
             std::numeric_limits<std::int64_t>::max(), value);
  keepNumber(static_cast<std::uint64_t>(value));
  return value;
}

std::uint16_t FieldReader::uint16(const char* name, std::uint16_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, raw(name), std::numeric_limits<std::uint16_t>::max(), value);
  keepNumber(value);
  return static_cast<std::uint16_t>(value);
}

std::uint32_t FieldReader::uint32(const char* name, std::uint32_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, raw(name), std::numeric_limits<std::uint32_t>::max(), value);
  keepNumber(value);
  return static_cast<std::uint32_t>(value);
}

std::uint64_t FieldReader::uint64(const char* name, std::uint64_t fallback) {
  return uint64(name, raw(name), fallback);
}

std::uint64_t FieldReader::uint64(const char* name, const nlohmann::json* field,
                                  std::uint64_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, field, std::numeric_limits<std::uint64_t>::max(), value);
  keepNumber(value);
  return value;
}

// False when the field is absent; a bad list is reported and read as empty.
bool FieldReader::readTextList(const char* name, std::vector<std::string>& values) {
  const nlohmann::json* field = raw(name);
  if (field == nullptr) return false;
  bool good = field->is_array();
  if (good) values.reserve(field->size());
  // Stops at the first element that is not a text, and the whole list is then dropped: ["a", 5,
  // "b"] reads as empty, not as "a".
  for (std::size_t i = 0; good && i < field->size(); ++i) {
    good = (*field)[i].is_string();
    if (good) values.push_back((*field)[i].get<std::string>());
  }
  if (!good) {
    error(name, "expected a list of texts");
    values.clear();
  }
  // True means present, not valid: for a bad list, texts returns an empty list and not the values
  // in absent.
  return true;
}

std::vector<std::string> FieldReader::readTexts(const char* name) {
  std::vector<std::string> values;
  readTextList(name, values);
  return values;
}

std::vector<std::string> FieldReader::texts(const char* name,
                                            const std::vector<std::string>& absent) {
  std::vector<std::string> values;
  if (!readTextList(name, values)) values = absent;
  keepNumber(values.size());
  for (const std::string& value : values) keepText(value);
  return values;
}

std::vector<int> FieldReader::int32s(const char* name) {
  std::vector<int> values;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    bool good = field->is_array();
    if (good) values.reserve(field->size());
    for (std::size_t i = 0; good && i < field->size(); ++i) {
      std::int64_t value = 0;
      // The range is checked on the 64-bit value, before the cast to int could change it.
      good = hw::readIntegerValue((*field)[i], value) &&
             value >= std::numeric_limits<std::int32_t>::min() &&
             value <= std::numeric_limits<std::int32_t>::max();
      if (good) values.push_back(static_cast<int>(value));
    }
    if (!good) {
      error(name, "expected a list of integers");
      values.clear();
    }
  }
  keepNumber(values.size());
  for (int value : values) keepNumber(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
  return values;
}

std::string FieldReader::key(const char* name) {
  std::string value;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    std::int64_t number = 0;
    if (field->is_string()) {
      value = field->get<std::string>();
    } else if (field->is_number_integer() && hw::readIntegerValue(*field, number)) {
      value = std::to_string(number);
    } else {
      error(name, "expected a text or an integer");
    }
  }
  keepText(value);
  return value;
}

void FieldReader::finish() {
  if (!_object.is_object() || _object.empty()) return;
  // Every field of the object was found when the distinct fields found are as many.
  if (_found.size() >= _object.size()) {
    // Repeated reads inflate the count: in an object of three fields, reading a, a and b leaves
    // three notes but two distinct fields, so one is still unknown. std::less gives pointers a
    // total order, which < does not promise for unrelated objects.
    std::sort(_found.begin(), _found.end(), std::less<const nlohmann::json*>());
    _found.erase(std::unique(_found.begin(), _found.end()), _found.end());
    if (_found.size() == _object.size()) return;
  }
  reportUnknown();
}

void FieldReader::reportUnknown() {
  const std::less<const nlohmann::json*> before;
  // Sorts here as well because finish skips its sort when too few fields were noted, and
  // binary_search needs this same order.
  std::sort(_found.begin(), _found.end(), before);
  for (auto it = _object.begin(); it != _object.end(); ++it) {
    if (!std::binary_search(_found.begin(), _found.end(), &*it, before)) {
      _problems.warnings.push_back(where(it.key().c_str()) + ": unknown field, ignored");
    }
  }
}
