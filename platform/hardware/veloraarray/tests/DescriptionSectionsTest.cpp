// The description kept by section: the split of a text into its top-level members (compared
// with what the parser makes of the whole text), a section parsed only when a reader asks for
// it and only when its text changed, and a bad section that blinds only its readers.
#include "LogCapture.h"
#include "Logger.h"
#include "hw/HardwareDescription.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Json = nlohmann::json;

Json parsedWhole(const std::string& text) {
  return Json::parse(text, nullptr, true, true);
}

// The parser's complaint about the whole text; empty when it parses.
std::string wholeError(const std::string& text) {
  try {
    static_cast<void>(parsedWhole(text).is_object());
  } catch (const Json::exception& e) {
    return e.what();
  }
  return std::string();
}

class DescriptionSectionsTest : public ::testing::Test {
 protected:
  void TearDown() override { hw::HardwareDescription::resetForTests(); }

  // The value of section `name` in force now.
  std::shared_ptr<const Json> section(const std::string& name) {
    return hw::HardwareDescription::current(logger).section(name, logger);
  }

  LogCapture log;
  Logger logger{"SectionsTest"};
};

TEST_F(DescriptionSectionsTest, SplitGivesWhatTheParserMakesOfTheWholeText) {
  const char* const texts[] = {
      "{}",
      " \t\r\n{ }\n",
      R"({"a": 1})",
      // Brackets and quotes inside strings, and a backslash escaped just before a closing quote.
      R"({"a": "}", "b": "{", "c": "]\"[", "d": "\\", "e": ["\\\"", "}}"]})",
      R"({"a": {"b": {"c": [1, {"d": [[], {}]}]}}, "e": [[[]]], "f": {}})",
      "{ // a comment } with a bracket\n \"a\": /* } ] \" */ [1, /* , */ 2], // ]\n \"b\": 3 }",
      R"({"a": "// not a comment", "b": "/* nor this */", "c": {"d": "/"}})",
      R"({"st\u0061rt": 1, "\"q\"": {"x": "\u00e9\n"}, "\\": 2, "a/b": {"~": 0}})",
      "{\"caf\xc3\xa9\": {\"\xe2\x82\xac\": 1}}",
      // The last of two members of one name counts.
      R"({"a": 1, "b": 2, "a": {"again": true}})",
      R"({"a":-1.5e3,"b":true,"c":null,"d":false,"e":"x"})",
      // A byte-order mark, which the parser skips.
      "\xef\xbb\xbf{\"a\": 1}",
      "{\"a\": 1} // no line break after this",
      "{\"a\": 1} /* closed */ ",
      R"({"schema": 1, "storage": {"controllers": [{"serialNumber": "S{1}"}]}})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    log.clear();
    hw::HardwareDescription::setTextForTests(text);
    EXPECT_EQ(hw::HardwareDescription::current(logger).document(logger), parsedWhole(text));
    EXPECT_TRUE(log.records().empty());
  }
}

// A text that is not JSON at the top level is refused as a whole, with the parser's own words
// about the whole text, and the description before stays in force.
TEST_F(DescriptionSectionsTest, TextNotJsonAtTheTopLevelIsRefusedAsAWhole) {
  const std::string good = R"({"dataStore": {"n": 1}})";
  hw::HardwareDescription::setTextForTests(good);
  const std::shared_ptr<const Json> before = section("dataStore");
  const char* const texts[] = {
      "",
      "{",
      R"({"a": 1,})",
      R"({"a" 1})",
      R"({"a": [1})",
      R"({"a": {]})",
      R"({"a": 1 2})",
      R"({"a":})",
      R"({"a"})",
      "{a: 1}",
      "{,}",
      "{} x",
      "{} {}",
      "{} /* left open",
      R"({"a": "left open})",
      R"({"a": /* left open)",
      "{\"a\nb\": 1}",
      R"({"\x": 1})",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string error = wholeError(text);
    ASSERT_FALSE(error.empty()) << "the parser takes it";
    log.clear();
    hw::HardwareDescription::setTextForTests(text);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(section("dataStore"), before);
    EXPECT_EQ(log.count(LogLevel::Error, "not used: not valid JSON: " + error), 1u);
    EXPECT_EQ(log.records().size(), 1u);
  }
}

// Each step reads every section twice: the first read parses what changed, the second nothing.
TEST_F(DescriptionSectionsTest, AnEditParsesOnlyTheSectionsWhoseTextChanged) {
  const std::string storage = R"("storage": {"controllers": [{"serialNumber": "S1"}]})";
  const std::string processor = R"("managementProcessor": {"processors": []})";
  const std::string system = R"("computerSystem": {"name": "n"})";
  const std::string edited = R"("storage": {"controllers": [{"serialNumber": "S2"}]})";
  const std::string reformatted = R"("computerSystem": { "name" : "n" })";
  struct Step {
    const char* why;
    std::string text;
    std::uint64_t parses;
    std::set<std::string> moved;  // the sections whose value (pointer) changes
    bool generationMoves;
  };
  const Step steps[] = {
      {"the first load parses each section",
       "{" + storage + ", " + processor + ", " + system + "}",
       3,
       {"storage", "managementProcessor", "computerSystem"},
       true},
      {"the same text parses nothing",
       "{" + storage + ", " + processor + ", " + system + "}",
       0,
       {},
       false},
      {"space between sections parses nothing",
       "{\n  " + storage + ",\n  " + processor + ",\n  " + system + "\n}\n",
       0,
       {},
       false},
      {"an edit of the storage parses the storage only",
       "{" + edited + ", " + processor + ", " + system + "}",
       1,
       {"storage"},
       true},
      {"sections in another order parse nothing",
       "{" + system + ", " + edited + ", " + processor + "}",
       0,
       {},
       false},
      {"a section reformatted inside is parsed, and its value stays",
       "{" + edited + ", " + processor + ", " + reformatted + "}",
       1,
       {},
       true},
      {"a new section parses only itself",
       "{" + edited + ", " + processor + ", " + reformatted + R"(, "systemFirmware": {}})",
       1,
       {"systemFirmware"},
       true},
      {"a section taken away parses nothing",
       "{" + edited + ", " + processor + ", " + reformatted + "}",
       0,
       {"systemFirmware"},
       true},
  };
  const char* const names[] = {"storage", "managementProcessor", "computerSystem",
                               "systemFirmware"};
  std::map<std::string, std::shared_ptr<const Json>> values;
  std::uint64_t generation = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.why);
    hw::HardwareDescription::setTextForTests(step.text);
    const std::uint64_t before = hw::HardwareDescription::parsesForTests();
    const hw::DescriptionSnapshot snapshot = hw::HardwareDescription::current(logger);
    EXPECT_EQ(hw::HardwareDescription::parsesForTests(), before) << "nothing read, nothing parsed";
    for (const char* name : names) {
      const std::shared_ptr<const Json> value = snapshot.section(name, logger);
      EXPECT_EQ(snapshot.section(name, logger), value) << name;
      EXPECT_EQ(value != values[name], step.moved.count(name) == 1) << name;
      values[name] = value;
    }
    EXPECT_EQ(hw::HardwareDescription::parsesForTests() - before, step.parses);
    EXPECT_EQ(snapshot.generation() != generation, step.generationMoves);
    generation = snapshot.generation();
    EXPECT_EQ(snapshot.document(logger), parsedWhole(step.text));
  }
  EXPECT_TRUE(log.records().empty());
}

// A section that does not parse is refused by its readers only, logged once with the place the
// parser names in the whole text; they keep the value they had, while the readers of another
// section go on with each edit.
TEST_F(DescriptionSectionsTest, ABadSectionBlindsOnlyItsReaders) {
  hw::HardwareDescription::setTextForTests(
      R"({"storage": {"controllers": []}, "managementProcessor": {"n": 0}})");
  const std::shared_ptr<const Json> storage = section("storage");
  ASSERT_NE(storage, nullptr);
  const auto badText = [](int n) {
    return "{\n  \"managementProcessor\": {\"n\": " + std::to_string(n) +
           "},\n  \"storage\": {\"controllers\": [1,]}\n}";
  };
  const std::string refusal =
      "hardware description <test text>: section \"storage\" not used, "
      "the previous one stays in force: not valid JSON: " +
      wholeError(badText(1));
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    hw::HardwareDescription::setTextForTests(badText(n));
    EXPECT_EQ(*section("managementProcessor"), Json::parse("{\"n\": " + std::to_string(n) + "}"));
    EXPECT_EQ(log.count(LogLevel::Error, "storage"), n == 1 ? 0u : 1u)
        << "not logged before a reader asks";
    EXPECT_EQ(section("storage"), storage);
    EXPECT_EQ(log.count(LogLevel::Error, refusal), 1u);
  }
  EXPECT_EQ(log.records().size(), 1u);

  hw::HardwareDescription::setTextForTests(R"({"storage": {"controllers": [{}]}})");
  EXPECT_EQ((*section("storage"))["controllers"].size(), 1u);
  EXPECT_EQ(section("managementProcessor"), nullptr);
  EXPECT_EQ(log.records().size(), 1u);

  // A section that was never good reads as absent.
  hw::HardwareDescription::resetForTests();
  log.clear();
  hw::HardwareDescription::setTextForTests(badText(4));
  EXPECT_EQ(section("storage"), nullptr);
  EXPECT_NE(section("managementProcessor"), nullptr);
  EXPECT_EQ(log.count(LogLevel::Error, "section \"storage\" not used"), 1u);
}

}  // namespace
