// The test provider's class definitions (testprovider.mof, the file test.reg
// names), read as text so that a test can change one declaration and see the
// object manager judge the provider's answers against the changed copy. The
// text is the caller's; nothing is kept.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace cimom::test {

inline std::string testDefinitions() {
  std::ifstream in(TEST_DATA_DIR "/testprovider.mof");
  std::stringstream text;
  text << in.rdbuf();
  if (text.str().empty()) ADD_FAILURE() << "cannot read " TEST_DATA_DIR "/testprovider.mof";
  return text.str();
}

// testprovider.mof with `from` replaced by `to`; `from` must be there exactly once.
inline std::string testDefinitionsWith(const std::string& from, const std::string& to) {
  std::string text = testDefinitions();
  const size_t at = text.find(from);
  if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
    ADD_FAILURE() << "not once in testprovider.mof: " << from;
    return text;
  }
  return text.replace(at, from.size(), to);
}

}  // namespace cimom::test
