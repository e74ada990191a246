// DescribedFields: the values behind the getters of one simulated record, taken from the
// hardware description by a field table, and which of the getters fail.
//
// Every record class of the simulated libraries (computer system, LED, system firmware,
// management processor) holds one DescribedFields by value and answers each getter with
// read(getter, out): 0 and the value, or kUnreadable with `out` untouched when the getter is
// listed in the record's "fail" list or the field has no value. A FieldTable names, per getter,
// the JSON field that feeds it, its kind and its default; the record's data source loads the
// fields from a description object. Plain copyable data, no lock: a record belongs to its
// holder.
#pragma once

#include "hw/SectionReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hw {

enum class FieldKind { Text, Flag, Integer, TextList, IntegerList };

struct FieldEntry {
  // The getter as the "fail" list names it; overloads carry their type: "getChassisType(int)".
  std::string getter;
  // The JSON field of the description.
  std::string field;
  FieldKind kind;
  // The value when the description leaves the field out; null: the record keeps what it holds.
  nlohmann::json defaultValue;
};

struct FieldTable {
  std::vector<FieldEntry> fields;
  // Fields of the same description object that are read elsewhere (not by a getter).
  std::vector<std::string> otherFields;
};

class DescribedFields {
 public:
  static constexpr int kUnreadable = 1;

  // Sets every field of `table` from `source`, or from `defaults` (an object keyed by JSON
  // field, for defaults that depend on the record's position) or the table's default when
  // `source` leaves it out; a field whose default is null keeps its value. A getter of the
  // table fails exactly when the source's "fail" list names it (a bare name such as
  // "getChassisType" names all its overloads).
  void load(const SectionReader& source, const FieldTable& table,
            const nlohmann::json& defaults = nlohmann::json::object());
  // Sets only the fields that `source` names, and makes their getters readable; then makes
  // every getter of the table that the source's "fail" list names fail.
  void apply(const SectionReader& source, const FieldTable& table);
  // Takes the values and the readability of the getters of `table` from `other`.
  void copy(const DescribedFields& other, const FieldTable& table);
  // A value set by the system (setHostOSCaption...): the getter reads it from now on.
  void set(const std::string& getter, nlohmann::json value);

  // Notes every field of `source` and every "fail" entry that `table` does not know (a "fail"
  // that is not a list is a wrong value).
  static void reportUnknownFields(const SectionReader& source, const FieldTable& table);

  // 0 and the value of `getter` in `out`, or kUnreadable and `out` untouched.
  template <typename T>
  int read(std::string_view getter, T& out) const {
    const nlohmann::json* value = readable(getter);
    if (value == nullptr) return kUnreadable;
    convert(*value, out);
    return 0;
  }

 private:
  const nlohmann::json* readable(std::string_view getter) const;
  void setFailing(const SectionReader& source, const FieldTable& table);

  template <typename T>
  static void convert(const nlohmann::json& value, T& out) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
      out = value.get<T>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      out = static_cast<T>(value.get<std::int64_t>());
    } else {
      T elements;
      for (const nlohmann::json& element : value) {
        typename T::value_type converted{};
        convert(element, converted);
        elements.push_back(converted);
      }
      out.swap(elements);
    }
  }

  // Values by getter name, already checked against their kind; both looked up by a view of
  // the name, without making a string of it.
  std::map<std::string, nlohmann::json, std::less<>> _values;
  std::set<std::string, std::less<>> _failing;
};

}  // namespace hw
