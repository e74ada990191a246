// DescriptionScanner: splits the text of a hardware description into its top-level members
// without parsing them.
//
// One pass over the bytes that follows strings (with their escapes), comments (// to the end
// of the line, /* to */) and the nesting of objects and lists: the top level must be one
// object, and each member's value is found as a span of text whose brackets balance. What
// lies inside a value is not checked: the parser does that when the member is read. Member
// names are decoded (escapes and all). Pure function of its input; thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hw {

// One top-level member: its decoded name, and where its value lies in the text: the first
// byte of the value, one past its last byte, the number of line breaks before it, and the
// number of bytes between the last of them and the value (what the parser counts its error
// positions with).
struct ScannedMember {
  std::string name;
  std::size_t begin = 0;
  std::size_t end = 0;
  std::size_t linesBefore = 0;
  std::size_t column = 0;
};

class DescriptionScanner {
 public:
  // The members of the top-level object of `text`, in order; false when the text is not
  // one object of members whose values can be delimited (the caller asks the parser why).
  static bool split(const std::string& text, std::vector<ScannedMember>& members);

  DescriptionScanner() = delete;
};

}  // namespace hw
