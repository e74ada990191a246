#include "DescriptionText.h"

#include "hw/HardwareDescription.h"

namespace hw {
namespace {

const char* const kSections[] = {
    "storage", "computerSystem", "systemFirmware", "managementProcessor", "evFilter", "dataStore"};

bool checkDocument(const nlohmann::json& document, std::string& reason) {
  if (!document.is_object()) {
    reason = "the top level is not an object";
    return false;
  }
  if (document.contains("schema")) {
    std::uint64_t schema = 0;
    if (!readInteger(document, "schema", schema) || schema != 1) {
      reason = "\"schema\" must be 1";
      return false;
    }
  }
  for (const char* section : kSections) {
    if (document.contains(section) && !document[section].is_object()) {
      reason = std::string("section \"") + section + "\" is not an object";
      return false;
    }
  }
  return true;
}

// A member name as a JSON pointer token, with a NUL shown as \\u0000.
std::string pointerToken(const std::string& name) {
  std::string token;
  for (const char c : name) {
    if (c == '~') {
      token += "~0";
    } else if (c == '/') {
      token += "~1";
    } else if (c == '\0') {
      token += "\\u0000";
    } else {
      token += c;
    }
  }
  return token;
}

// The place of the first string (value or member name) holding a NUL character, as a JSON
// pointer; false when there is none. A NUL would cut the string where a C string is made of
// it, so that a key would silently match another instance. The place is put together on the
// way back from the string found, so a clean document costs no allocation.
bool findNul(const nlohmann::json& value, std::string& found) {
  const auto holdsNul = [](const std::string& text) {
    return text.find('\0') != std::string::npos;
  };
  if (value.is_string()) return holdsNul(value.get_ref<const std::string&>());
  if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (!findNul(value[i], found)) continue;
      found = "/" + std::to_string(i) + found;
      return true;
    }
    return false;
  }
  if (!value.is_object()) return false;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const bool inName = holdsNul(it.key());
    if (!inName && !findNul(it.value(), found)) continue;
    found = "/" + pointerToken(it.key()) + (inName ? std::string() : found);
    return true;
  }
  return false;
}

bool checkNoNul(const nlohmann::json& document, std::string& reason) {
  std::string place;
  if (!findNul(document, place)) return true;
  reason = "the string at " + place + " holds a NUL character (\\u0000)";
  return false;
}

}  // namespace

bool DescriptionText::parse(const std::string& text, nlohmann::json& document,
                            std::string& reason) {
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    reason = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!checkDocument(parsed, reason)) return false;
  if (!checkNoNul(parsed, reason)) return false;
  document = std::move(parsed);
  return true;
}

}  // namespace hw
