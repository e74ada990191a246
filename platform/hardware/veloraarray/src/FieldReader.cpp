#include "FieldReader.h"

#include "hw/HardwareDescription.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Room for the names asked of one object (the largest records have some forty fields), so that
// asking for a field does not allocate.
const std::size_t kExpectedFields = 64;

}  // namespace

FieldReader::FieldReader(const nlohmann::json& object, std::string where, ReadProblems& problems)
    : _object(object), _where(std::move(where)), _problems(problems) {
  if (!_object.is_object()) _problems.errors.push_back(_where + ": expected an object");
  _asked.reserve(kExpectedFields);
}

void FieldReader::asked(const char* name) {
  _asked.emplace_back(name);
}

bool FieldReader::has(const char* name) const {
  return _object.is_object() && _object.contains(name);
}

std::string FieldReader::where(const char* name) const {
  return _where + "." + name;
}

void FieldReader::error(const char* name, const std::string& message) {
  _problems.errors.push_back(where(name) + ": " + message);
}

const nlohmann::json* FieldReader::raw(const char* name) {
  asked(name);
  if (!_object.is_object()) return nullptr;
  const auto found = _object.find(name);
  return found == _object.end() ? nullptr : &*found;
}

void FieldReader::keep(const char* name, nlohmann::json normal) {
  asked(name);
  _normal[name] = std::move(normal);
}

std::string FieldReader::text(const char* name, const std::string& fallback) {
  std::string value = fallback;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    if (field->is_string()) {
      value = field->get<std::string>();
    } else {
      error(name, "expected a text");
    }
  }
  keep(name, value);
  return value;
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
  keep(name, value);
  return value;
}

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

bool FieldReader::readUnsigned(const char* name, std::uint64_t high, std::uint64_t& out) {
  const nlohmann::json* field = raw(name);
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
  keep(name, value);
  return static_cast<std::int32_t>(value);
}

std::int64_t FieldReader::int64(const char* name, std::int64_t fallback) {
  std::int64_t value = fallback;
  readSigned(name, std::numeric_limits<std::int64_t>::min(),
             std::numeric_limits<std::int64_t>::max(), value);
  keep(name, value);
  return value;
}

std::uint16_t FieldReader::uint16(const char* name, std::uint16_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, std::numeric_limits<std::uint16_t>::max(), value);
  keep(name, value);
  return static_cast<std::uint16_t>(value);
}

std::uint32_t FieldReader::uint32(const char* name, std::uint32_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, std::numeric_limits<std::uint32_t>::max(), value);
  keep(name, value);
  return static_cast<std::uint32_t>(value);
}

std::uint64_t FieldReader::uint64(const char* name, std::uint64_t fallback) {
  std::uint64_t value = fallback;
  readUnsigned(name, std::numeric_limits<std::uint64_t>::max(), value);
  keep(name, value);
  return value;
}

std::vector<std::string> FieldReader::texts(const char* name) {
  std::vector<std::string> values;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    bool good = field->is_array();
    for (std::size_t i = 0; good && i < field->size(); ++i) {
      good = (*field)[i].is_string();
      if (good) values.push_back((*field)[i].get<std::string>());
    }
    if (!good) {
      error(name, "expected a list of texts");
      values.clear();
    }
  }
  keep(name, values);
  return values;
}

std::vector<int> FieldReader::int32s(const char* name) {
  std::vector<int> values;
  const nlohmann::json* field = raw(name);
  if (field != nullptr) {
    bool good = field->is_array();
    for (std::size_t i = 0; good && i < field->size(); ++i) {
      std::int64_t value = 0;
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
  keep(name, values);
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
  keep(name, value);
  return value;
}

nlohmann::json FieldReader::finish() {
  if (_object.is_object()) {
    std::sort(_asked.begin(), _asked.end());
    for (auto it = _object.begin(); it != _object.end(); ++it) {
      if (!std::binary_search(_asked.begin(), _asked.end(), std::string_view(it.key()))) {
        _problems.warnings.push_back(where(it.key().c_str()) + ": unknown field, ignored");
      }
    }
  }
  return std::move(_normal);
}
