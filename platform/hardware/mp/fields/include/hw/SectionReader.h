// SectionReader: a read-only view of one JSON object of the hardware description, with typed
// reads that fall back to a default.
//
// The object belongs to the description document, which the caller keeps alive for as long as
// the reader is used. A field of the wrong type, or an object where a list belongs, is not an
// error to the caller: the read gives the default, and a text naming the place
// ("managementProcessor.processors[1].nicStatus is not an integer...") is added to the
// findings the reader was made with, which the caller owns (SectionView logs them). A field
// that nothing reads is only noted.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// What readers found amiss in a description: values of the wrong type (the description is
// wrong), and fields that nothing reads (probably misspelt).
struct Findings {
  std::vector<std::string> wrong;
  std::vector<std::string> notes;
};

class SectionReader {
 public:
  // A reader of `object` (an empty object when it is not a JSON object), named `path`.
  SectionReader(const nlohmann::json& object, std::string path, Findings& findings);

  // A reader of the top-level section `name` whose value is `value`; empty when null (the
  // section is absent).
  static SectionReader section(const nlohmann::json* value, const std::string& name,
                               Findings& findings);

  // The field's value (in the document, not a copy), or null when the object does not have it.
  const nlohmann::json* find(std::string_view field) const;
  bool has(std::string_view field) const { return find(field) != nullptr; }

  bool flag(std::string_view field, bool fallback) const;
  // A JSON number or a decimal or 0x string (see hw::readInteger).
  std::int64_t integer(std::string_view field, std::int64_t fallback) const;
  // The object `field`; an empty object when absent.
  SectionReader object(const std::string& field) const;
  // The elements of the list `field`, each read as an object (an element that is not one
  // reads as empty, so positions stay); no elements when absent.
  std::vector<SectionReader> objects(const std::string& field) const;

  // Adds "<path>.<text>" to the wrong values, or to the notes.
  void problem(const std::string& text) const;
  void note(const std::string& text) const;
  // Notes every field of the object that `known` does not name.
  void reportUnknownFields(const std::vector<std::string>& known) const;

  const nlohmann::json& json() const { return *_object; }
  const std::string& path() const { return _path; }

 private:
  std::string pathOf(const std::string& field) const;

  const nlohmann::json* _object;
  std::string _path;
  Findings* _findings;
};

}  // namespace hw
