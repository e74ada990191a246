// DescriptionText: turns the text of a hardware description into its sections, and the text
// of one section into its parsed value.
//
// The text is JSON (comments allowed). A description is accepted as a whole when its top level
// is an object, its "schema" (when given) is 1, each library section that it holds is an
// object, and no member name holds a NUL: split() checks that much with a scanner, without
// parsing the sections. A section is parsed on its own by parseSection(), which refuses it
// when it is not valid JSON or a string in it holds a NUL; everything else inside a section
// is checked by the library that reads it. A text the scanner cannot split is handed to the
// parser whole, which gives the reason it is refused (or, for a text that only the parser
// reads, an equivalent text to split). Thread-safe: functions of their inputs, and a
// process-wide count of parses for tests.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hw {

// One top-level member of a description: its name, its text (a view into the text split, or
// into `rebuilt` below), and where that text starts (line breaks before it, and bytes between
// the last of them and the text), so that a parse error names its place in the whole text.
struct DescriptionSection {
  std::string name;
  std::string_view text;
  std::size_t linesBefore = 0;
  std::size_t column = 0;
};

// The sections of a description, in the order of the text, each name once (the last of
// several members of one name counts, as for the parser). Not copyable: the views may point
// into `rebuilt`.
struct SplitDescription {
  SplitDescription() = default;
  SplitDescription(const SplitDescription&) = delete;
  SplitDescription& operator=(const SplitDescription&) = delete;

  std::vector<DescriptionSection> sections;
  // The text the views point into when it is not the text given (one only the parser reads).
  std::string rebuilt;
  // The text split, for a caller that hands it over with its sections (a file read).
  std::string text;
};

class DescriptionText {
 public:
  // True with `split` filled when `text` is acceptable as a whole; false with `reason` set
  // otherwise. The views of `split` point into `text` (or into split.rebuilt), which the
  // caller keeps for as long as it uses them.
  static bool split(const std::string& text, SplitDescription& split, std::string& reason);

  // True with `value` set when `section` (the text of the member `name`) is valid JSON without
  // a NUL in any string; false with `reason` set (and `value` untouched) otherwise.
  static bool parseSection(const DescriptionSection& section, nlohmann::json& value,
                           std::string& reason);

  // The number of parses of a section or of a whole text so far (process-wide). For tests.
  static std::uint64_t parsesForTests();

  DescriptionText() = delete;
};

}  // namespace hw
