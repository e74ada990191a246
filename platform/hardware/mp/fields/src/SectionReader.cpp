/*
 * Reads typed fields from one JSON object and returns fallbacks for missing or unfit ones, so
 * callers need no error path. What is wrong is collected as text with its dotted path. Child
 * readers share the parent's Findings and point into the same JSON, so both must outlive them.
 */
#include "hw/SectionReader.h"

#include "hw/HardwareDescription.h"

#include <utility>

namespace hw {
namespace {

const nlohmann::json& emptyObject() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

}  // namespace

// Anything but an object is replaced by the shared empty one, so find and items work without a
// type test.
SectionReader::SectionReader(const nlohmann::json& object, std::string path, Findings& findings)
    : _object(object.is_object() ? &object : &emptyObject()),
      _path(std::move(path)),
      _findings(&findings) {}

SectionReader SectionReader::section(const nlohmann::json* value, const std::string& name,
                                     Findings& findings) {
  if (value != nullptr && !value->is_object()) findings.wrong.push_back(name + " is not an object");
  // A null pointer means an absent section: no finding is added and every field takes its
  // fallback.
  return SectionReader(value != nullptr ? *value : emptyObject(), name, findings);
}

const nlohmann::json* SectionReader::find(std::string_view field) const {
  const auto found = _object->find(field);
  return found == _object->end() ? nullptr : &*found;
}

bool SectionReader::flag(std::string_view field, bool fallback) const {
  const nlohmann::json* value = find(field);
  if (value == nullptr) return fallback;
  if (value->is_boolean()) return value->get<bool>();
  problem(std::string(field) + " is not true or false");
  return fallback;
}

std::int64_t SectionReader::integer(std::string_view field, std::int64_t fallback) const {
  const nlohmann::json* given = find(field);
  if (given == nullptr) return fallback;
  std::int64_t value = 0;
  if (readIntegerValue(*given, value)) return value;
  problem(std::string(field) + " is not an integer (a number, or a decimal or 0x text)");
  return fallback;
}

SectionReader SectionReader::object(const std::string& field) const {
  const nlohmann::json* value = find(field);
  if (value != nullptr && !value->is_object()) problem(field + " is not an object");
  return SectionReader(value != nullptr ? *value : emptyObject(), pathOf(field), *_findings);
}

std::vector<SectionReader> SectionReader::objects(const std::string& field) const {
  std::vector<SectionReader> elements;
  const nlohmann::json* value = find(field);
  if (value == nullptr) return elements;
  if (!value->is_array()) {
    problem(field + " is not a list");
    return elements;
  }
  for (std::size_t i = 0; i < value->size(); ++i) {
    const std::string element = field + "[" + std::to_string(i) + "]";
    if (!(*value)[i].is_object()) problem(element + " is not an object");
    // An unfit element still gets a reader, an empty one, so indexes match the list: [{}, 5, {}]
    // gives three readers and the last keeps index 2.
    elements.emplace_back((*value)[i], pathOf(element), *_findings);
  }
  return elements;
}

// Findings in `wrong` can make SectionView keep the previous section; those in `notes` are merely
// logged.
void SectionReader::problem(const std::string& text) const {
  _findings->wrong.push_back(pathOf(text));
}

void SectionReader::note(const std::string& text) const {
  _findings->notes.push_back(pathOf(text));
}

void SectionReader::reportUnknownFields(const std::vector<std::string>& known) const {
  for (const auto& item : _object->items()) {
    bool isKnown = false;
    for (const std::string& name : known) isKnown = isKnown || name == item.key();
    if (!isKnown) note(item.key() + " is not a field here; it is ignored");
  }
}

// `field` may be a whole message that starts with a field name: "type is not an integer" under
// "managementProcessor.processors[0]" becomes "managementProcessor.processors[0].type is not an
// integer".
std::string SectionReader::pathOf(const std::string& field) const {
  return _path.empty() ? field : _path + "." + field;
}

}  // namespace hw
