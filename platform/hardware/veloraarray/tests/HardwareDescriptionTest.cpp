// The shared hardware-description loader: integer fields, sources, generations, rejected
// documents, the embedded sample server, how often a file is read, and requests.
#include "RequestScope.h"
#include "StorageTestSupport.h"
#include "VeloraArrayFunctions.h"
#include "files/RefusedFiles.h"
#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

TEST(HardwareDescriptionIntegerTest, NumbersAndDecimalAndHexadecimalTexts) {
  struct Case {
    const char* json;
    bool unsignedOk;
    std::uint64_t unsignedValue;
    bool signedOk;
    std::int64_t signedValue;
  };
  const Case cases[] = {
      {"5", true, 5, true, 5},
      {"\"5\"", true, 5, true, 5},
      {"\"0x1F\"", true, 31, true, 31},
      {"\"0XfF\"", true, 255, true, 255},
      {"-3", false, 0, true, -3},
      {"\"-3\"", false, 0, true, -3},
      {"\"-0x10\"", false, 0, true, -16},
      {"18446744073709551615", true, 18446744073709551615ull, false, 0},
      {"\"0xFFFFFFFFFFFFFFFF\"", true, 18446744073709551615ull, false, 0},
      {"\"9223372036854775807\"", true, 9223372036854775807ull, true, 9223372036854775807ll},
      {"\"-9223372036854775808\"", false, 0, true, INT64_MIN},
      {"\"18446744073709551616\"", false, 0, false, 0},
      {"\"0x10000000000000000\"", false, 0, false, 0},
      {"\"0x\"", false, 0, false, 0},
      {"\"\"", false, 0, false, 0},
      {"\"-\"", false, 0, false, 0},
      {"\"12a\"", false, 0, false, 0},
      {"\" 12\"", false, 0, false, 0},
      {"1.5", false, 0, false, 0},
      {"true", false, 0, false, 0},
      {"null", false, 0, false, 0},
      {"[1]", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    const nlohmann::json object = {{"v", nlohmann::json::parse(c.json)}};
    std::uint64_t unsignedValue = 77;
    std::int64_t signedValue = 77;
    EXPECT_EQ(hw::readInteger(object, "v", unsignedValue), c.unsignedOk) << c.json;
    EXPECT_EQ(unsignedValue, c.unsignedOk ? c.unsignedValue : 77u) << c.json;
    EXPECT_EQ(hw::readInteger(object, "v", signedValue), c.signedOk) << c.json;
    EXPECT_EQ(signedValue, c.signedOk ? c.signedValue : 77) << c.json;
  }
  std::uint64_t untouched = 77;
  EXPECT_FALSE(hw::readInteger(nlohmann::json::object(), "v", untouched));
  EXPECT_FALSE(hw::readInteger(nlohmann::json::array(), "v", untouched));
  EXPECT_EQ(untouched, 77u);
}

class HardwareDescriptionLoaderTest : public ::testing::Test {
 protected:
  void TearDown() override { hw::HardwareDescription::resetForTests(); }
  LogCapture log;
  Logger logger{"LoaderTest"};
};

TEST_F(HardwareDescriptionLoaderTest, SectionValueMovesOnlyWithItsParsedContent) {
  hw::HardwareDescription::setTextForTests(R"({"storage": {"controllers": []}})");
  const hw::DescriptionSnapshot first = hw::HardwareDescription::current(logger);
  EXPECT_EQ(hw::HardwareDescription::sourceName(), "<test text>");
  const auto storage = first.section("storage", logger);
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(hw::HardwareDescription::current(logger).section("storage", logger), storage);
  EXPECT_EQ(hw::HardwareDescription::current(logger).generation(), first.generation());

  hw::HardwareDescription::setTextForTests("{ \"storage\" : { \"controllers\" : [ ] } } ");
  const hw::DescriptionSnapshot reformatted = hw::HardwareDescription::current(logger);
  EXPECT_EQ(reformatted.section("storage", logger), storage);

  hw::HardwareDescription::setTextForTests(R"({"storage": {"controllers": [{}]}})");
  const hw::DescriptionSnapshot changed = hw::HardwareDescription::current(logger);
  EXPECT_GT(changed.generation(), reformatted.generation());
  EXPECT_NE(changed.section("storage", logger), storage);
  EXPECT_EQ((*changed.section("storage", logger))["controllers"].size(), 1u);
  // The earlier snapshot still holds what it held.
  EXPECT_EQ((*first.section("storage", logger))["controllers"].size(), 0u);
  EXPECT_TRUE(log.records().empty());
}

TEST_F(HardwareDescriptionLoaderTest, RejectedDocumentsLeaveThePreviousInForce) {
  hw::HardwareDescription::setTextForTests(R"({"dataStore": {}})");
  const hw::DescriptionSnapshot good = hw::HardwareDescription::current(logger);
  const nlohmann::json goodDocument = good.document(logger);
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"{", "not valid JSON"},
      {"[]", "top level is not an object"},
      {R"({"schema": 2})", "schema"},
      {R"({"storage": []})", "\"storage\" is not an object"},
      {R"({"managementProcessor": 1})", "\"managementProcessor\" is not an object"},
  };
  for (const Case& c : cases) {
    log.clear();
    hw::HardwareDescription::setTextForTests(c.text);
    EXPECT_EQ(hw::HardwareDescription::current(logger).document(logger), goodDocument) << c.text;
    EXPECT_EQ(hw::HardwareDescription::current(logger).generation(), good.generation()) << c.text;
    EXPECT_EQ(log.count(LogLevel::Error, c.reason), 1u) << c.text;
  }
}

// A string holding \u0000 would be cut where a C string is made of it (a serial number
// matching another controller's): the section is refused by its readers, naming the place, and
// its previous value stays; a top-level member name holding one refuses the description.
TEST_F(HardwareDescriptionLoaderTest, StringsHoldingANulAreRefused) {
  const char* const goodText =
      R"({"storage": {"controllers": []}, "computerSystem": {}, "dataStore": {}})";
  hw::HardwareDescription::setTextForTests(goodText);
  const hw::DescriptionSnapshot good = hw::HardwareDescription::current(logger);
  const nlohmann::json goodDocument = good.document(logger);
  struct Case {
    const char* text;
    const char* section;  // the section refused; null: the description as a whole
    const char* place;
  };
  const Case cases[] = {
      {R"({"storage": {"controllers": [{"serialNumber": "P1\u0000X"}]}, "dataStore": {"n": 1}})",
       "storage", "/storage/controllers/0/serialNumber"},
      {R"({"computerSystem": {"name": "\u0000"}, "dataStore": {"n": 1}})", "computerSystem",
       "/computerSystem/name"},
      {R"({"storage": {"controllers": [{"tags": ["a", "b\u0000"]}]}, "dataStore": {"n": 1}})",
       "storage", "/storage/controllers/0/tags/1"},
      {R"({"dataStore": {"a\u0000b": 1}, "storage": {"n": 1}})", "dataStore",
       "/dataStore/a\\u0000b"},
      {R"({"a\u0000b": {}, "dataStore": {"n": 1}})", nullptr, "/a\\u0000b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    hw::HardwareDescription::setTextForTests(goodText);
    const hw::DescriptionSnapshot before = hw::HardwareDescription::current(logger);
    before.document(logger);
    log.clear();
    hw::HardwareDescription::setTextForTests(c.text);
    for (int i = 0; i < 2; ++i) {
      const hw::DescriptionSnapshot now = hw::HardwareDescription::current(logger);
      if (c.section == nullptr) {
        EXPECT_EQ(now.document(logger), goodDocument);
        continue;
      }
      EXPECT_EQ(now.section(c.section, logger), before.section(c.section, logger));
      const char* const other = std::string(c.section) == "dataStore" ? "storage" : "dataStore";
      EXPECT_EQ(*now.section(other, logger), nlohmann::json::parse(R"({"n": 1})"));
    }
    EXPECT_EQ(log.count(LogLevel::Error,
                        std::string("the string at ") + c.place + " holds a NUL character"),
              1u);
  }
}

TEST_F(HardwareDescriptionLoaderTest, CommentsAndUnknownSectionsAreAccepted) {
  hw::HardwareDescription::setTextForTests(
      "{ /* a test */ \"schema\": 1, \"hypervisor\": [1, 2], // end\n \"dataStore\": {} }");
  const hw::DescriptionSnapshot snapshot = hw::HardwareDescription::current(logger);
  EXPECT_EQ(snapshot.document(logger),
            nlohmann::json::parse(R"({"schema": 1, "hypervisor": [1, 2], "dataStore": {}})"));
  EXPECT_TRUE(log.records().empty());
}

TEST_F(HardwareDescriptionLoaderTest, FileNamedButMissingAtStartGivesAnEmptyDescription) {
  DescriptionFileFixture file;
  hw::HardwareDescription::setTextForTests(R"({"dataStore": {}})");
  hw::HardwareDescription::current(logger);
  hw::HardwareDescription::resetForTests();
  EXPECT_EQ(hw::HardwareDescription::sourceName(), file.path());
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hw::HardwareDescription::current(logger).document(logger), nlohmann::json::object());
  }
  EXPECT_EQ(log.count(LogLevel::Error, file.path() + " cannot be read"), 1u);
  file.write(R"({"dataStore": {"available": false}})");
  EXPECT_TRUE(hw::HardwareDescription::current(logger).document(logger).contains("dataStore"));
}

// A description named by ZEL_HARDWARE_DESCRIPTION that is not a regular file, or is above the
// size limit, is refused at once (never a hang in open, never a read without end), logged
// once, and the empty description serves.
TEST_F(HardwareDescriptionLoaderTest, FilesThatAreNotSmallRegularFilesAreRefused) {
  const files::RefusedFiles refused;
  for (const files::RefusedFile& c : refused.cases()) {
    SCOPED_TRACE(c.path);
    log.clear();
    ::setenv("ZEL_HARDWARE_DESCRIPTION", c.path.c_str(), 1);
    hw::HardwareDescription::resetForTests();
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(hw::HardwareDescription::current(logger).document(logger),
                nlohmann::json::object());
    }
    EXPECT_EQ(log.count(LogLevel::Error, c.path + " cannot be read"), 1u);
    EXPECT_EQ(log.count(LogLevel::Error, c.reason), 1u);
  }
  ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
}

TEST_F(HardwareDescriptionLoaderTest, EnvironmentVariableSwitchesBetweenFiles) {
  DescriptionFileFixture first;
  first.write(R"({"storage": {"controllers": [{}]}})");
  EXPECT_EQ(
      hw::HardwareDescription::current(logger).document(logger)["storage"]["controllers"].size(),
      1u);
  DescriptionFileFixture second;
  second.write(R"({"storage": {"controllers": [{}, {}]}})");
  EXPECT_EQ(
      hw::HardwareDescription::current(logger).document(logger)["storage"]["controllers"].size(),
      2u);
  ::setenv("ZEL_HARDWARE_DESCRIPTION", first.path().c_str(), 1);
  EXPECT_EQ(
      hw::HardwareDescription::current(logger).document(logger)["storage"]["controllers"].size(),
      1u);
}

TEST_F(HardwareDescriptionLoaderTest, EmbeddedSampleServesWhenNoFileIsNamed) {
  ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
  hw::HardwareDescription::resetForTests();
  EXPECT_EQ(hw::HardwareDescription::sourceName(), "<embedded sample>");
  const nlohmann::json sample =
      nlohmann::json::parse(hw::HardwareDescription::sampleText(), nullptr, true, true);
  EXPECT_EQ(hw::HardwareDescription::current(logger).document(logger), sample);
  EXPECT_TRUE(log.texts(LogLevel::Error).empty());
}

// The sample server's storage section is one this layer accepts as it stands.
TEST_F(HardwareDescriptionLoaderTest, EmbeddedSampleStorageLoads) {
  ::unsetenv("ZEL_HARDWARE_DESCRIPTION");
  hw::HardwareDescription::resetForTests();
  const nlohmann::json sample =
      nlohmann::json::parse(hw::HardwareDescription::sampleText(), nullptr, true, true);
  ASSERT_TRUE(sample.contains("storage")) << "the sample has lost its storage section";
  std::unique_ptr<InternalVeloraArrayControllerMRA> source(
      internalVeloraArrayControllerMRAFactory(logger));
  std::size_t controllers = 0;
  for (VeloraArrayController* c = source->getFirstData(); c != nullptr;
       c = source->getNextData(c)) {
    ++controllers;
    c->getAllPhysicalDisks();
  }
  EXPECT_EQ(controllers, sample["storage"]["controllers"].size());
  EXPECT_TRUE(log.records().empty()) << log.records().front().text;
}

std::size_t controllersIn(const hw::DescriptionSnapshot& snapshot) {
  return snapshot.document(Logger("LoaderTest"))["storage"]["controllers"].size();
}

// A file younger than its settle window whose stamp does not move is read again once per
// settle interval, never at every look, and no more once a read finds it settled; an edit is
// read at the next look whatever the clock says.
TEST_F(HardwareDescriptionLoaderTest, YoungUnchangedFileIsReadOncePerSettleInterval) {
  DescriptionFileFixture file;
  file.write(R"({"storage": {"controllers": [{}]}})");
  const std::int64_t written = static_cast<std::int64_t>(std::time(nullptr));
  struct Step {
    std::int64_t secondsAfterWrite;  // what the clock reads
    int looks;
    std::uint64_t reads;  // file reads these looks cost
    const char* why;
  };
  const Step steps[] = {
      {0, 1, 1, "the first look reads"},
      {0, 50, 0, "a young file is not read at every look"},
      {1, 50, 0, "nor within its settle interval"},
      {2, 50, 1, "one settle interval after the last read it is read once more"},
      {3, 50, 0, "that read found it settled"},
      {60, 50, 0, "a settled file is not read again"},
  };
  for (const Step& step : steps) {
    hw::HardwareDescription::setClockForTests(written + step.secondsAfterWrite);
    const std::uint64_t before = hw::HardwareDescription::fileReadsForTests();
    for (int i = 0; i < step.looks; ++i) {
      EXPECT_EQ(controllersIn(hw::HardwareDescription::current(logger)), 1u) << step.why;
    }
    EXPECT_EQ(hw::HardwareDescription::fileReadsForTests() - before, step.reads) << step.why;
  }

  hw::HardwareDescription::setClockForTests(written);
  struct Edit {
    void (DescriptionFileFixture::*write)(const std::string&);
    const char* text;
    std::size_t controllers;
  };
  const Edit edits[] = {
      {&DescriptionFileFixture::write, R"({"storage": {"controllers": [{}, {}]}})", 2},
      {&DescriptionFileFixture::overwrite, R"({"storage": {"controllers": [{}, {},{}]}})", 3},
      // In place and of the same size: only the file's times move.
      {&DescriptionFileFixture::overwrite, R"({"storage": {"controllers": [{},{}, {}]}})", 3},
  };
  for (const Edit& edit : edits) {
    (file.*edit.write)(edit.text);
    const std::uint64_t before = hw::HardwareDescription::fileReadsForTests();
    EXPECT_EQ(controllersIn(hw::HardwareDescription::current(logger)), edit.controllers)
        << edit.text;
    EXPECT_EQ(controllersIn(hw::HardwareDescription::current(logger)), edit.controllers)
        << edit.text;
    EXPECT_EQ(hw::HardwareDescription::fileReadsForTests() - before, 1u) << edit.text;
  }
}

// A file read again tells a change by its content: the same good content keeps the
// description's generation, the same bad content is not logged again, and bad content after a
// good one is a new state, logged once more.
TEST_F(HardwareDescriptionLoaderTest, AFileReadAgainTellsAChangeByItsContent) {
  DescriptionFileFixture file;
  const std::string good = R"({"storage": {"controllers": [{}]}})";
  const std::string bad = "{";
  struct Step {
    const std::string* write;  // null: the file stays as it is (a young file is read again)
    std::size_t errors;        // errors logged so far
    bool newGeneration;        // whether the description in force moved at this step
    std::size_t controllers;   // in the description in force
    const char* why;
  };
  const Step steps[] = {
      {&bad, 1, false, 0, "bad content at first: logged, the empty description stays"},
      {nullptr, 1, false, 0, "the same bad content read again is not logged again"},
      {&good, 1, true, 1, "good content comes in force"},
      {nullptr, 1, false, 1, "the same good content read again changes nothing"},
      {&bad, 2, false, 1, "bad content again: a new state, logged, the good one stays"},
      {nullptr, 2, false, 1, "and read again, not logged again"},
  };
  std::uint64_t generation = hw::HardwareDescription::current(logger).generation();  // missing
  log.clear();
  std::int64_t written = 0;
  for (const Step& step : steps) {
    if (step.write != nullptr) {
      file.write(*step.write);
      written = static_cast<std::int64_t>(std::time(nullptr));
    }
    // A new file is read at once; the same young file again one settle interval later.
    hw::HardwareDescription::setClockForTests(step.write != nullptr ? written : written + 2);
    const std::uint64_t reads = hw::HardwareDescription::fileReadsForTests();
    const hw::DescriptionSnapshot now = hw::HardwareDescription::current(logger);
    EXPECT_EQ(hw::HardwareDescription::fileReadsForTests() - reads, 1u) << step.why;
    EXPECT_EQ(log.count(LogLevel::Error, "not used"), step.errors) << step.why;
    EXPECT_EQ(now.generation() != generation, step.newGeneration) << step.why;
    EXPECT_EQ(controllersIn(now), step.controllers) << step.why;
    generation = now.generation();
  }
}

// Within one request the description is looked at once: an edit made during the request is
// not seen (nor is the file read again), the next request sees it; a nested scope is part of
// the request that encloses it. Outside any request every look sees the file as it is.
TEST_F(HardwareDescriptionLoaderTest, ARequestSeesOneDescriptionAndTheNextSeesTheEdit) {
  DescriptionFileFixture file;
  file.write(R"({"storage": {"controllers": [{}]}})");
  hw::DescriptionSnapshot inRequest;
  {
    const RequestScope request;
    inRequest = hw::HardwareDescription::current(logger);
    EXPECT_EQ(controllersIn(inRequest), 1u);
    file.write(R"({"storage": {"controllers": [{}, {}]}})");
    const std::uint64_t before = hw::HardwareDescription::fileReadsForTests();
    for (int i = 0; i < 10; ++i) {
      const RequestScope nested;
      const hw::DescriptionSnapshot again = hw::HardwareDescription::current(logger);
      EXPECT_EQ(again.section("storage", logger), inRequest.section("storage", logger));
      EXPECT_EQ(again.generation(), inRequest.generation());
    }
    EXPECT_EQ(hw::HardwareDescription::fileReadsForTests(), before);
  }
  {
    const RequestScope next;
    const hw::DescriptionSnapshot seen = hw::HardwareDescription::current(logger);
    EXPECT_EQ(controllersIn(seen), 2u);
    EXPECT_EQ(seen.generation(), inRequest.generation() + 1);
  }
  EXPECT_EQ(controllersIn(inRequest), 1u) << "a snapshot handed out stays as it was";
  file.write(R"({"storage": {"controllers": [{}, {}, {}]}})");
  EXPECT_EQ(controllersIn(hw::HardwareDescription::current(logger)), 3u);
  file.write(R"({"storage": {"controllers": []}})");
  EXPECT_EQ(controllersIn(hw::HardwareDescription::current(logger)), 0u);
}

}  // namespace
