/*
 * Runs one table of version texts through the validity check and the splits into major, minor and
 * revision number. A row holds the text, whether it is valid as a whole, and the number expected
 * from each split, or none where that split must fail. Validity and splits are judged apart:
 * "65536.1" is valid and has a minor number, yet its major number cannot be had.
 */
#include "ZEL/Version.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

struct VersionCase {
  std::string text;
  bool valid;
  std::optional<unsigned short> major;
  std::optional<unsigned short> minor;
  std::optional<unsigned short> revision;
};

// googletest uses this to name the row in a failure message; the quotes make padding visible.
std::ostream& operator<<(std::ostream& out, const VersionCase& c) {
  return out << '"' << c.text << '"';
}

const std::nullopt_t none = std::nullopt;

// A fourth number is accepted but no split returns it. Leading zeros do not count towards the
// size, so "000000000003" is 3.
const VersionCase kCases[] = {
    {"03.02.00", true, 3, 2, 0},
    {"1.2", true, 1, 2, none},
    {"7.10.3.4", true, 7, 10, 3},
    {"0.0.0", true, 0, 0, 0},
    {"65535.65535.65535", true, 65535, 65535, 65535},
    {"000000000003.4", true, 3, 4, none},
    // A number that does not fit 16 bits fails its own split only.
    {"65536.1", true, none, 1, none},
    {"70000.1.2", true, none, 1, 2},
    {"1.99999999999999999999.5", true, 1, none, 5},
    // Hardware pads its strings.
    {" 2.50 ", true, 2, 50, none},
    {"\t4.1\t", true, 4, 1, none},
    // Not the dotted numeric shape.
    {"", false, none, none, none},
    {"   ", false, none, none, none},
    {"7", false, none, none, none},
    {"1.", false, none, none, none},
    {".1", false, none, none, none},
    {"1..2", false, none, none, none},
    {"v1.2", false, none, none, none},
    {"1.2a", false, none, none, none},
    {"1.2 beta", false, none, none, none},
    {"1. 2", false, none, none, none},
    {"-1.2", false, none, none, none},
    {"+1.2", false, none, none, none},
    {"1,2", false, none, none, none},
    {"HPD4", false, none, none, none},
};

class VersionSplitTest : public ::testing::TestWithParam<VersionCase> {};

// Each split either fills its number or leaves the out-parameter as it was.
void expectSplit(bool (*split)(const std::string&, unsigned short&), const std::string& text,
                 const std::optional<unsigned short>& expected, const char* what) {
  // No row expects this number, so a split that writes before it fails is caught.
  const unsigned short untouched = 0xBEEF;
  unsigned short number = untouched;
  const bool ok = split(text, number);
  EXPECT_EQ(ok, expected.has_value()) << what;
  // For a failing split the expected value is the starting one: "65536.1" must leave it in place
  // for major.
  EXPECT_EQ(number, expected.value_or(untouched)) << what;
}

TEST_P(VersionSplitTest, ValidatesAndSplitsEachNumberOnItsOwn) {
  const VersionCase& c = GetParam();
  EXPECT_EQ(ZEL::validateVersion(c.text), c.valid);
  expectSplit(ZEL::stringVersionToMajor, c.text, c.major, "major");
  expectSplit(ZEL::stringVersionToMinor, c.text, c.minor, "minor");
  expectSplit(ZEL::stringVersionToRevision, c.text, c.revision, "revision");
}

INSTANTIATE_TEST_SUITE_P(Texts, VersionSplitTest, ::testing::ValuesIn(kCases));

}  // namespace
