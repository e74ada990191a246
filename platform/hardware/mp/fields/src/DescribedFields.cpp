/*
 * Turns one JSON section into typed values stored under getter names, following the rows of a
 * FieldTable. load gives a row the section's value or a default, apply overlays just what the
 * section states, and copy mirrors another record. A separate set of failing getters hides values
 * without deleting them, and readable consults that set first. Marks from the section's "fail"
 * list are set after the values, because storing a value can clear a mark.
 */
#include "hw/DescribedFields.h"

#include "hw/HardwareDescription.h"

#include <utility>

namespace hw {
namespace {

const char kFailField[] = "fail";

// Ends the "<field> is not ..." messages of load and apply. The return after the switch covers a
// kind outside the enumerators.
const char* kindText(FieldKind kind) {
  switch (kind) {
    case FieldKind::Text:
      return "a text";
    case FieldKind::Flag:
      return "true or false";
    case FieldKind::Integer:
      return "an integer";
    case FieldKind::TextList:
      return "a list of texts";
    case FieldKind::IntegerList:
      return "a list of integers";
  }
  return "a value";
}

// Number texts are stored as numbers, so "0x10" becomes 16 and later comparisons and reads see one
// form. `out` keeps its content on failure.
bool asInteger(const nlohmann::json& value, nlohmann::json& out) {
  std::int64_t number = 0;
  if (!readIntegerValue(value, number)) return false;
  out = number;
  return true;
}

// `value` in the stored form of `kind` (integers as numbers), or false when it does not fit.
bool normalise(const nlohmann::json& value, FieldKind kind, nlohmann::json& out) {
  switch (kind) {
    case FieldKind::Text:
      // Assigned before the type is tested: after a false result `out` may hold the misfit, so
      // callers use it on true alone.
      out = value;
      return value.is_string();
    case FieldKind::Flag:
      out = value;
      return value.is_boolean();
    case FieldKind::Integer:
      return asInteger(value, out);
    case FieldKind::TextList:
    case FieldKind::IntegerList: {
      if (!value.is_array()) return false;
      // Built aside, so one bad element rejects the whole list without touching `out`. As an
      // IntegerList, ["0x16", 443] becomes [22, 443], and an empty list fits.
      nlohmann::json elements = nlohmann::json::array();
      const FieldKind elementKind =
          kind == FieldKind::TextList ? FieldKind::Text : FieldKind::Integer;
      for (const nlohmann::json& element : value) {
        nlohmann::json converted;
        // The element kind is Text or Integer, so the recursion goes one level deep and a list
        // inside a list does not fit.
        if (!normalise(element, elementKind, converted)) return false;
        elements.push_back(std::move(converted));
      }
      out = std::move(elements);
      return true;
    }
  }
  return false;
}

// Whether the "fail" entry `name` names `getter`: equal, or the getter's name without its
// "(type)" suffix.
bool names(std::string_view name, std::string_view getter) {
  if (name == getter) return true;
  // For a getter "getX(int)" both "getX(int)" and "getX" match; the short form therefore names
  // every overload in the table.
  const std::string_view::size_type open = getter.find('(');
  return open != std::string_view::npos && name == getter.substr(0, open);
}

// The texts of the source's "fail" list, as views into the document (none when it is no list).
std::vector<std::string_view> failEntries(const SectionReader& source) {
  std::vector<std::string_view> entries;
  const nlohmann::json* list = source.find(kFailField);
  if (list == nullptr || !list->is_array()) return entries;
  for (const nlohmann::json& entry : *list) {
    // Entries that are not texts are skipped silently here; reportUnknownFields notes them.
    if (entry.is_string()) entries.push_back(entry.get_ref<const std::string&>());
  }
  return entries;
}

}  // namespace

void DescribedFields::load(const SectionReader& source, const FieldTable& table,
                           const nlohmann::json& defaults) {
  // The order of preference is the section's value, the positional default, then the row's own
  // default. A misfit is reported and then treated as if the field were missing.
  for (const FieldEntry& row : table.fields) {
    const nlohmann::json* given = source.find(row.field);
    nlohmann::json value;
    if (given != nullptr && normalise(*given, row.kind, value)) {
      _values[row.getter] = std::move(value);
      continue;
    }
    if (given != nullptr) {
      source.problem(row.field + " is not " + kindText(row.kind));
    }
    const auto positional = defaults.find(row.field);
    // A positional entry replaces the row's default even when that entry is null.
    const nlohmann::json& fallback = positional != defaults.end() ? *positional : row.defaultValue;
    // With no usable default the row's earlier value stays; in a new record the getter then has
    // none.
    if (!fallback.is_null() && normalise(fallback, row.kind, value)) {
      _values[row.getter] = std::move(value);
    }
  }
  // Old marks go first, so a getter no longer listed under "fail" becomes readable again. Marks of
  // getters outside the table stay.
  for (const FieldEntry& row : table.fields) _failing.erase(row.getter);
  setFailing(source, table);
}

void DescribedFields::apply(const SectionReader& source, const FieldTable& table) {
  for (const FieldEntry& row : table.fields) {
    const nlohmann::json* given = source.find(row.field);
    // A missing field keeps both its value and its failing mark, unlike in load, where it goes
    // back to the default.
    if (given == nullptr) continue;
    nlohmann::json value;
    if (!normalise(*given, row.kind, value)) {
      source.problem(row.field + " is not " + kindText(row.kind));
      continue;
    }
    _values[row.getter] = std::move(value);
    // A newly given value makes the getter readable. setFailing must follow the loop, or this
    // erase would undo a mark from the same section.
    _failing.erase(row.getter);
  }
  setFailing(source, table);
}

void DescribedFields::copy(const DescribedFields& other, const FieldTable& table) {
  for (const FieldEntry& row : table.fields) {
    const auto value = other._values.find(row.getter);
    if (value != other._values.end()) {
      _values[row.getter] = value->second;
    } else {
      // Absence is copied too, so no stale value survives here. Getters outside the table are left
      // alone.
      _values.erase(row.getter);
    }
    if (other._failing.count(row.getter) != 0) {
      _failing.insert(row.getter);
    } else {
      _failing.erase(row.getter);
    }
  }
}

void DescribedFields::set(const std::string& getter, nlohmann::json value) {
  _values[getter] = std::move(value);
  _failing.erase(getter);
}

void DescribedFields::reportUnknownFields(const SectionReader& source, const FieldTable& table) {
  std::vector<std::string> known = table.otherFields;
  known.push_back(kFailField);
  for (const FieldEntry& row : table.fields) known.push_back(row.field);
  source.reportUnknownFields(known);

  const nlohmann::json* list = source.find(kFailField);
  if (list == nullptr) return;
  if (!list->is_array()) {
    source.problem(std::string(kFailField) + " is not a list of getter names");
    return;
  }
  for (const nlohmann::json& entry : *list) {
    bool named = false;
    if (entry.is_string()) {
      const std::string_view name = entry.get_ref<const std::string&>();
      for (const FieldEntry& row : table.fields) named = named || names(name, row.getter);
    }
    // Entries are judged against this table: "getMPFWVer" in a status step is noted, since the
    // status table lacks it. A note, unlike a problem, does not make SectionView reject the
    // section.
    if (!named) source.note(std::string(kFailField) + " names no getter here: " + entry.dump());
  }
}

// Null means either marked as failing or without a value. The pointer leads into this record, so
// it must not outlive it.
const nlohmann::json* DescribedFields::readable(std::string_view getter) const {
  if (_failing.count(getter) != 0) return nullptr;
  const auto found = _values.find(getter);
  return found == _values.end() ? nullptr : &found->second;
}

// Adds marks and removes none; load and apply clear the old ones beforehand.
void DescribedFields::setFailing(const SectionReader& source, const FieldTable& table) {
  for (const std::string_view name : failEntries(source)) {
    for (const FieldEntry& row : table.fields) {
      if (names(name, row.getter)) _failing.insert(row.getter);
    }
  }
}

}  // namespace hw
