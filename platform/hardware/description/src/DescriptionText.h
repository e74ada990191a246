// DescriptionText: turns the text of a hardware description into its parsed document.
//
// The text is JSON (comments allowed). A document is accepted when its top level is an
// object, its "schema" (when given) is 1, and each library section that it holds is an
// object; everything inside a section is checked by the library that reads it.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace hw {

class DescriptionText {
 public:
  // True with `document` set when `text` is an acceptable description; false with `reason`
  // set (and `document` untouched) otherwise.
  static bool parse(const std::string& text, nlohmann::json& document, std::string& reason);
};

}  // namespace hw
