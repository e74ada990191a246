#include "DescriptionText.h"

#include "DescriptionScanner.h"
#include "hw/HardwareDescription.h"

#include <atomic>
#include <string_view>
#include <utility>

namespace hw {
namespace {

const char* const kSections[] = {
    "storage", "computerSystem", "systemFirmware", "managementProcessor", "evFilter", "dataStore"};
const char* const kSchema = "schema";
const std::uint64_t kSchemaVersion = 1;

const char* const kUnknownSchema = "\"schema\" must be 1";

std::atomic<std::uint64_t> parses{0};

std::string notAnObject(const char* section) {
  return std::string("section \"") + section + "\" is not an object";
}

bool checkDocument(const nlohmann::json& document, std::string& reason) {
  if (!document.is_object()) {
    reason = "the top level is not an object";
    return false;
  }
  if (document.contains(kSchema)) {
    std::uint64_t schema = 0;
    if (!readInteger(document, kSchema, schema) || schema != kSchemaVersion) {
      reason = kUnknownSchema;
      return false;
    }
  }
  for (const char* section : kSections) {
    if (document.contains(section) && !document[section].is_object()) {
      reason = notAnObject(section);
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

bool holdsNul(const std::string& text) {
  return text.find('\0') != std::string::npos;
}

// The place of the first string (value or member name) holding a NUL character, as a JSON
// pointer; false when there is none. A NUL would cut the string where a C string is made of
// it, so that a key would silently match another instance. The place is put together on the
// way back from the string found, so a clean value costs no allocation.
bool findNul(const nlohmann::json& value, std::string& found) {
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

// Whether a string parsed from JSON `text` may hold a NUL character. JSON has no raw control
// characters in strings (the parser refuses them), so a NUL can only come from its escape: a
// text without one needs no walk of what it parsed into.
bool mayHoldNul(std::string_view text) {
  return text.find("\\u0000") != std::string_view::npos;
}

std::string nulReason(const std::string& place) {
  return "the string at " + place + " holds a NUL character (\\u0000)";
}

// The whole text parsed and checked, as a description that is not split is.
bool parseWhole(const std::string& text, nlohmann::json& document, std::string& reason) {
  ++parses;
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    reason = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!checkDocument(parsed, reason)) return false;
  std::string place;
  if (mayHoldNul(text) && findNul(parsed, place)) {
    reason = nulReason(place);
    return false;
  }
  document = std::move(parsed);
  return true;
}

DescriptionSection* findSection(SplitDescription& split, const std::string& name) {
  for (DescriptionSection& section : split.sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

// Whether the value of "schema" is the one this layer reads; `parsed` false when it is not
// even valid JSON.
bool schemaIsKnown(std::string_view text, bool& parsed) {
  const nlohmann::json schema = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  parsed = !schema.is_discarded();
  std::uint64_t version = 0;
  return parsed && readIntegerValue(schema, version) && version == kSchemaVersion;
}

bool splitByParser(const std::string& text, SplitDescription& split, std::string& reason);

// The checks of the whole description that need no parse of a section.
bool checkSections(const std::string& text, SplitDescription& split, std::string& reason) {
  if (const DescriptionSection* schema = findSection(split, kSchema)) {
    bool parsed = false;
    if (!schemaIsKnown(schema->text, parsed)) {
      if (!parsed) return splitByParser(text, split, reason);
      reason = kUnknownSchema;
      return false;
    }
  }
  for (const char* name : kSections) {
    const DescriptionSection* section = findSection(split, name);
    if (section != nullptr && section->text.front() != '{') {
      reason = notAnObject(name);
      return false;
    }
  }
  for (const DescriptionSection& section : split.sections) {
    if (!holdsNul(section.name)) continue;
    reason = nulReason("/" + pointerToken(section.name));
    return false;
  }
  return true;
}

bool splitScanned(const std::string& text, std::vector<ScannedMember>& members,
                  SplitDescription& split, std::string& reason) {
  split.sections.clear();
  for (ScannedMember& member : members) {
    DescriptionSection section;
    section.text = std::string_view(text).substr(member.begin, member.end - member.begin);
    section.linesBefore = member.linesBefore;
    section.column = member.column;
    section.name = std::move(member.name);
    DescriptionSection* earlier = findSection(split, section.name);
    if (earlier != nullptr) {
      *earlier = std::move(section);
    } else {
      split.sections.push_back(std::move(section));
    }
  }
  return checkSections(text, split, reason);
}

// A text the scanner does not split: the parser tells why it is refused, or gives an
// equivalent text to split.
bool splitByParser(const std::string& text, SplitDescription& split, std::string& reason) {
  nlohmann::json document;
  if (!parseWhole(text, document, reason)) return false;
  split.rebuilt = document.dump();
  std::vector<ScannedMember> members;
  if (!DescriptionScanner::split(split.rebuilt, members)) {
    reason = "the top level is not an object";
    return false;
  }
  return splitScanned(split.rebuilt, members, split, reason);
}

// The parser's error for `section`, with the line and column it has in the whole text.
std::string placedError(const DescriptionSection& section) {
  std::string placed(section.linesBefore, '\n');
  placed.append(section.column, ' ');
  placed.append(section.text);
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(placed, nullptr, true, true);
  } catch (const nlohmann::json::exception& e) {
    return e.what();
  }
  return "it does not parse";
}

}  // namespace

bool DescriptionText::split(const std::string& text, SplitDescription& split, std::string& reason) {
  std::vector<ScannedMember> members;
  if (!DescriptionScanner::split(text, members)) return splitByParser(text, split, reason);
  return splitScanned(text, members, split, reason);
}

bool DescriptionText::parseSection(const DescriptionSection& section, nlohmann::json& value,
                                   std::string& reason) {
  ++parses;
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(section.text.begin(), section.text.end(), nullptr, true, true);
  } catch (const nlohmann::json::exception&) {
    reason = "not valid JSON: " + placedError(section);
    return false;
  }
  std::string place;
  if (mayHoldNul(section.text) && findNul(parsed, place)) {
    reason = nulReason("/" + pointerToken(section.name) + place);
    return false;
  }
  value = std::move(parsed);
  return true;
}

std::uint64_t DescriptionText::parsesForTests() {
  return parses.load();
}

}  // namespace hw
