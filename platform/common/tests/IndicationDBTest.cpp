/*
 * Exercises the lookup of alert records by alert class and event number, first against the
 * built-in database and then against a JSON file named by ZEL_INDICATION_DB. The source is chosen
 * when a database object is made, so the tests set or unset the variable first and construct
 * afterwards. A base fixture clears the variable and captures the log. A derived one saves a
 * built-in record, then points the variable at a file that the individual test writes. Invalid
 * files are described as one-change variants of a valid text, together with the records that must
 * still be found and the place the log must name.
 */
#include "ZEL/IndicationDB.h"

#include "LogCapture.h"
#include "Logger.h"
#include "StateDirFixture.h"
#include "files/RefusedFiles.h"
#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using ZEL::IndDBRec;
using ZEL::IndicationDB;

// One row of the parameter table: the alert class to open, the provider name its records must
// carry, and the event ids that must have a record.
struct AlertClass {
  const char* name;
  const char* provider;
  std::vector<int> events;
  // Events whose summary the sender extends with the indication id.
  std::set<int> summaryTakesId;
};

// GoogleTest prints a parameter through this operator when it reports a case, so a failure shows
// the class name instead of the raw bytes of the struct. It has to stay in the namespace of
// AlertClass to be found.
std::ostream& operator<<(std::ostream& out, const AlertClass& c) {
  return out << c.name;
}

// Both ends are included: range(1, 12) gives the twelve ids 1 to 12. A first above last gives an
// empty list.
std::vector<int> range(int first, int last) {
  std::vector<int> events;
  for (int event = first; event <= last; ++event) events.push_back(event);
  return events;
}

// An event added to a class belongs here too, or its record goes unchecked. The test of missing
// events further down picks ids just outside these lists, so the two must be changed together.
const AlertClass kAlertClasses[] = {
    {"ZEL_VeloraArrayStorageVolumeIndication", "ZELVeloraArray", {1, 2, 3}, {}},
    {"ZEL_VeloraArrayIndication", "ZELVeloraArray", {6, 7, 8, 9, 10, 11, 100}, {100}},
    {"ZEL_VeloraArrayCntlrIndication", "ZELVeloraArray", {1, 2}, {}},
    {"ZEL_VeloraArrayDiskDriveIndication", "ZELVeloraArray", range(1, 12), {}},
    {"ZEL_VeloraArrayStorageEnclosureIndication", "ZELVeloraArray", range(1, 6), {}},
    {"ZEL_VeloraArrayStorageEnclosureTempIndication", "ZELVeloraArray", {7, 8, 9}, {}},
    {"ZEL_BaseServerIndication",
     "ZELBaseServer",
     {1, 2, 100, 101, 102, 103, 200, 201, 202, 203, 204},
     {1, 2, 100, 101, 102, 103}},
    {"ZEL_MPIndication", "ZELMPLite", {1, 2, 3, 4, 5, 6, 7, 100}, {100}},
};

// A record whose every field differs from what the database holds.
IndDBRec sentinelRecord() {
  IndDBRec record;
  record.providerName = "untouched";
  record.eventID = "untouched";
  // Lies below the 2 to 7 that the built-in records test accepts, so a lookup that writes this
  // field cannot leave the same number by chance.
  record.alertConstructionNumber = -42;
  record.description = "untouched";
  record.summary = "untouched";
  record.eventCategory = -42;
  // Lies above the 8 accepted for alertType, and in the next line above the 130 accepted for
  // probableCause, so a partly filled record shows up as a difference.
  record.alertType = 4242;
  record.probableCause = 4242;
  record.probableCauseDescription = "untouched";
  record.recommendedActions = "untouched";
  record.otherEventCategory = "untouched";
  return record;
}

// Compares field by field, without stopping, so a failure names each field that was written. A
// field added to IndDBRec needs a line here and a value in sentinelRecord(), otherwise a change to
// it goes unnoticed.
void expectUntouched(const IndDBRec& record) {
  const IndDBRec sentinel = sentinelRecord();
  EXPECT_EQ(record.providerName, sentinel.providerName);
  EXPECT_EQ(record.eventID, sentinel.eventID);
  EXPECT_EQ(record.alertConstructionNumber, sentinel.alertConstructionNumber);
  EXPECT_EQ(record.description, sentinel.description);
  EXPECT_EQ(record.summary, sentinel.summary);
  EXPECT_EQ(record.eventCategory, sentinel.eventCategory);
  EXPECT_EQ(record.alertType, sentinel.alertType);
  EXPECT_EQ(record.probableCause, sentinel.probableCause);
  EXPECT_EQ(record.probableCauseDescription, sentinel.probableCauseDescription);
  EXPECT_EQ(record.recommendedActions, sentinel.recommendedActions);
  EXPECT_EQ(record.otherEventCategory, sentinel.otherEventCategory);
}

class IndicationDBTest : public zeltest::StateDirTest {
 protected:
  // Unsetting comes after the base set-up and before the test makes a database. A value inherited
  // from the surrounding shell would otherwise replace the built-in records.
  void SetUp() override {
    zeltest::StateDirTest::SetUp();
    environment().unset("ZEL_INDICATION_DB");
  }

  Logger logger{"ZELTest"};
  // As a member it exists before SetUp runs, so messages logged while a derived fixture prepares
  // itself count in the tests as well.
  LogCapture capture;
};

class BuiltInRecordsTest : public IndicationDBTest,
                           public ::testing::WithParamInterface<AlertClass> {};

TEST_P(BuiltInRecordsTest, EveryEventSentHasACompleteRecord) {
  const AlertClass& alertClass = GetParam();
  IndicationDB db(logger, alertClass.name);
  for (int event : alertClass.events) {
    SCOPED_TRACE("event " + std::to_string(event));
    IndDBRec record;
    // Ends the run for this class at the first event without a record, since the field checks
    // below would then look at an unfilled record.
    ASSERT_EQ(db.getRecord(event, record), 0);
    EXPECT_EQ(record.providerName, alertClass.provider);
    EXPECT_EQ(record.eventID, std::to_string(event));
    EXPECT_GE(record.alertConstructionNumber, 2);  // a PerceivedSeverity of a real alert
    EXPECT_LE(record.alertConstructionNumber, 7);
    EXPECT_FALSE(record.description.empty());
    EXPECT_FALSE(record.summary.empty());
    EXPECT_FALSE(record.probableCauseDescription.empty());
    EXPECT_FALSE(record.recommendedActions.empty());
    EXPECT_GE(record.alertType, 1);  // CIM AlertType 1..8
    EXPECT_LE(record.alertType, 8);
    EXPECT_LE(record.probableCause, 130);  // within the CIM ProbableCause value map
    // Compares two truth values, so the text is required with category 1 and forbidden with the
    // others. Category 1 with an empty text gives true against false and fails; category 7 with an
    // empty text gives false against false and passes.
    EXPECT_EQ(record.eventCategory == 1, !record.otherEventCategory.empty());
    // The sender appends the id directly, so such a summary must end in a separator.
    if (alertClass.summaryTakesId.count(event) != 0) {
      EXPECT_EQ(record.summary.back(), ' ') << record.summary;
    } else {
      EXPECT_NE(record.summary.back(), ' ') << record.summary;
    }
  }
  // Reading built-in records must not log at any level, not just avoid errors.
  EXPECT_TRUE(capture.records().empty());
}

INSTANTIATE_TEST_SUITE_P(AlertClasses, BuiltInRecordsTest, ::testing::ValuesIn(kAlertClasses));

TEST_F(IndicationDBTest, PolicyChangeEventNamesItsOtherCategory) {
  // The parameterised test accepts whichever category goes with its text; this one pins event 1 to
  // category 1, so a change of category cannot pass there unnoticed.
  IndicationDB db(logger, "ZEL_MPIndication");
  IndDBRec record;
  ASSERT_EQ(db.getRecord(1, record), 0);
  EXPECT_EQ(record.eventCategory, 1);
  EXPECT_FALSE(record.otherEventCategory.empty());
}

TEST_F(IndicationDBTest, EventsWithoutARecordLeaveTheOutputAlone) {
  // The ids sit beside valid ones: 104 follows 103 in a gap before 200, and 0 and 13 enclose 1 to
  // 12. Others exist in a sibling class: 7 belongs to the enclosure temperature class, not to the
  // enclosure class, so a lookup that ignored the class would find it.
  const std::vector<std::pair<const char*, int>> missing = {
      {"ZEL_BaseServerIndication", 104},
      {"ZEL_BaseServerIndication", 0},
      {"ZEL_MPIndication", 8},
      {"ZEL_VeloraArrayDiskDriveIndication", 0},
      {"ZEL_VeloraArrayDiskDriveIndication", 13},
      {"ZEL_VeloraArrayDiskDriveIndication", -1},
      {"ZEL_VeloraArrayIndication", 1},
      {"ZEL_VeloraArrayStorageEnclosureIndication", 7},
      {"ZEL_VeloraArrayStorageEnclosureTempIndication", 1}};
  for (const auto& entry : missing) {
    IndicationDB db(logger, entry.first);
    // A new sentinel for each entry keeps a write made by one lookup from being blamed on the
    // next.
    IndDBRec record = sentinelRecord();
    EXPECT_NE(db.getRecord(entry.second, record), 0) << entry.first << " " << entry.second;
    expectUntouched(record);
  }
}

TEST_F(IndicationDBTest, UnknownAlertClassHasNoRecords) {
  IndicationDB db(logger, "ZEL_NoSuchIndication");
  IndDBRec record = sentinelRecord();
  EXPECT_NE(db.getRecord(1, record), 0);
  expectUntouched(record);
  // One warning is expected for construction and lookup together, and it must name the class that
  // was asked for.
  EXPECT_EQ(capture.count(LogLevel::Warning, "ZEL_NoSuchIndication"), 1u);
}

// Replaces event 100 of the built-in ZEL_MPIndication and adds event 42.
const char kOverride[] = R"({
  "format": 1,
  "eventCategories": {"0": "Unknown", "1": "Other", "7": "Tests"},
  "alertClasses": {
    "ZEL_MPIndication": {
      "providerName": "OverrideProvider",
      "events": {
        "42": {
          "perceivedSeverity": 6,
          "summary": "Override summary",
          "description": "Override description",
          "eventCategory": 1,
          "otherEventCategory": "Override category",
          "alertType": 5,
          "probableCause": 94,
          "probableCauseDescription": "Override cause",
          "recommendedActions": "Override actions"
        },
        "100": {
          "perceivedSeverity": 3,
          "summary": "Summary 100",
          "description": "Description 100",
          "eventCategory": 7,
          "alertType": 2,
          "probableCause": 7,
          "probableCauseDescription": "Cause 100",
          "recommendedActions": "Actions 100"
        }
      }
    }
  }
})";

class OverrideTest : public IndicationDBTest {
 protected:
  void SetUp() override {
    IndicationDBTest::SetUp();
    // The built-in record has to be read before the variable is set below, because a database made
    // afterwards would look at the override. A fatal failure here also keeps the test body from
    // running.
    IndicationDB builtIn(logger, "ZEL_MPIndication");
    ASSERT_EQ(builtIn.getRecord(100, builtIn100), 0);
    // Makes sure the saved record really is the built-in one; the override text uses another
    // provider name for the same event.
    ASSERT_EQ(builtIn100.providerName, "ZELMPLite");
    // Just the name is fixed here. The file does not exist until a test writes it, which is what
    // the missing-file test relies on.
    path = (stateDir() / "override.json").string();
    environment().set("ZEL_INDICATION_DB", path);
  }
  // The summary of `event` of ZEL_MPIndication in a database made now, or "<none>".
  std::string summary(int event) {
    IndDBRec record;
    // A temporary database for each call means the override is looked at anew each time. The
    // condition is evaluated first, so record is filled before its summary is picked.
    return IndicationDB(logger, "ZEL_MPIndication").getRecord(event, record) == 0 ? record.summary
                                                                                  : "<none>";
  }

  IndDBRec builtIn100;
  std::string path;
};

TEST_F(OverrideTest, OverrideFileReplacesTheBuiltInDatabase) {
  zeltest::writeText(path, kOverride);

  IndicationDB db(logger, "ZEL_MPIndication");
  IndDBRec record;
  ASSERT_EQ(db.getRecord(42, record), 0);
  EXPECT_EQ(record.providerName, "OverrideProvider");
  EXPECT_EQ(record.eventID, "42");
  EXPECT_EQ(record.alertConstructionNumber, 6);
  EXPECT_EQ(record.summary, "Override summary");
  EXPECT_EQ(record.description, "Override description");
  EXPECT_EQ(record.eventCategory, 1);
  EXPECT_EQ(record.otherEventCategory, "Override category");
  EXPECT_EQ(record.alertType, 5);
  EXPECT_EQ(record.probableCause, 94);
  EXPECT_EQ(record.probableCauseDescription, "Override cause");
  EXPECT_EQ(record.recommendedActions, "Override actions");
  ASSERT_EQ(db.getRecord(100, record), 0);
  EXPECT_EQ(record.summary, "Summary 100");
  // The file replaces the database as a whole and is not merged into it: event 1 exists among the
  // built-in records of this class but not in the file.
  EXPECT_NE(db.getRecord(1, record), 0);  // the built-in records are gone
  EXPECT_NE(IndicationDB(logger, "ZEL_BaseServerIndication").getRecord(1, record), 0);
  // Just errors are ruled out, because asking for a class the database lacks, as in the line
  // above, is a case that the unknown-class test expects to be logged as a warning.
  EXPECT_TRUE(capture.texts(LogLevel::Error).empty());

  // Read when the object is made: the object made with the override keeps it.
  environment().unset("ZEL_INDICATION_DB");
  IndicationDB builtIn(logger, "ZEL_MPIndication");
  EXPECT_EQ(builtIn.getRecord(1, record), 0);
  EXPECT_EQ(db.getRecord(42, record), 0);
}

// A copy of the valid override with one change.
std::string overrideWith(const std::string& from, const std::string& to) {
  std::string text = kOverride;
  // The first match alone is replaced, so the pattern must be specific: "alertType": 2 hits event
  // 100, because event 42 comes earlier but has type 5.
  const std::string::size_type at = text.find(from);
  // A pattern that no longer occurs in the valid text is reported here. Without this the case
  // would run with an unchanged, valid file and fail for an unclear reason.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct InvalidCase {
  const char* what;
  std::string contents;
  // The summaries of events 42 and 100 then found, and the place named in the one error.
  const char* summary42;
  // True when event 100 must come from the built-in records, false when the override's own
  // "Summary 100" must still be served.
  bool builtIn100;
  const char* place;
};

std::ostream& operator<<(std::ostream& out, const InvalidCase& c) {
  return out << c.what;
}

class InvalidOverrideTest : public OverrideTest,
                            public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidOverrideTest, IsLoggedOnceAndTheBuiltInRecordsTakeItsPlace) {
  zeltest::writeText(path, GetParam().contents);

  // Each round makes two databases through summary(), so six objects read the same bad file and
  // must produce a single error between them.
  for (int made = 0; made < 3; ++made) {
    EXPECT_EQ(summary(42), GetParam().summary42);
    EXPECT_EQ(summary(100), GetParam().builtIn100 ? builtIn100.summary : "Summary 100");
  }
  const std::vector<std::string> errors = capture.texts(LogLevel::Error);
  // Fatal, because the next lines read errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().place), std::string::npos) << errors[0];
}

const char kRecord100[] = "alertClasses/ZEL_MPIndication/events/100";
const char kOverrideSummary[] = "Override summary";
// Must equal the text summary() returns for a missing record. The built-in class has no event 42,
// so this value means the override's record was not used.
const char kNone[] = "<none>";

// A fault at the top level discards the whole file: event 42 disappears and event 100 falls back
// to the built-in record.
INSTANTIATE_TEST_SUITE_P(
    WholeFile, InvalidOverrideTest,
    ::testing::Values(InvalidCase{"empty", "", kNone, true, "not valid JSON"},
                      InvalidCase{"not JSON", "{\"format\": 1, \"alertClasses\": {", kNone, true,
                                  "not valid JSON"},
                      InvalidCase{"not an object", "[1, 2, 3]", kNone, true, "not a JSON object"},
                      InvalidCase{"unknown format", overrideWith("\"format\": 1", "\"format\": 2"),
                                  kNone, true, "\"format\""},
                      InvalidCase{"no alert classes",
                                  overrideWith("\"alertClasses\"", "\"alertClass\""), kNone, true,
                                  "\"alertClass\""}));

// A fault in one record costs that record alone. With event 100 broken, 42 still comes from the
// file and 100 from the built-in data; with the key of 42 broken, 42 is gone and 100 comes from
// the file. A bad category name costs neither. Limits are tested one step outside: severity 8
// against 7, and alert type 65536 against 65535.
INSTANTIATE_TEST_SUITE_P(
    OneRecord, InvalidOverrideTest,
    ::testing::Values(
        InvalidCase{"missing member", overrideWith("\"summary\": \"Summary 100\",", ""),
                    kOverrideSummary, true, kRecord100},
        InvalidCase{"misspelt member",
                    overrideWith("\"recommendedActions\": \"Actions 100\"",
                                 "\"recomendedActions\": \"Actions 100\""),
                    kOverrideSummary, true, kRecord100},
        InvalidCase{"text expected", overrideWith("\"Description 100\"", "17"), kOverrideSummary,
                    true, kRecord100},
        InvalidCase{"severity out of range",
                    overrideWith("\"perceivedSeverity\": 3", "\"perceivedSeverity\": 8"),
                    kOverrideSummary, true, kRecord100},
        InvalidCase{"alert type beyond 16 bits",
                    overrideWith("\"alertType\": 2", "\"alertType\": 65536"), kOverrideSummary,
                    true, kRecord100},
        InvalidCase{"negative probable cause",
                    overrideWith("\"probableCause\": 7", "\"probableCause\": -1"), kOverrideSummary,
                    true, kRecord100},
        InvalidCase{"fractional number", overrideWith("\"alertType\": 2", "\"alertType\": 2.5"),
                    kOverrideSummary, true, kRecord100},
        InvalidCase{"category not listed",
                    overrideWith("\"eventCategory\": 7", "\"eventCategory\": 9"), kOverrideSummary,
                    true, kRecord100},
        InvalidCase{"event id with a leading zero", overrideWith("\"42\"", "\"042\""), kNone, false,
                    "events/042"},
        InvalidCase{"event id that is not a number", overrideWith("\"42\"", "\"forty-two\""), kNone,
                    false, "events/forty-two"},
        InvalidCase{"category name not a text", overrideWith("\"0\": \"Unknown\"", "\"0\": 0"),
                    kOverrideSummary, false, "eventCategories/0"}));

// A fault in the class itself discards both of its records, although each is valid, and the
// built-in class takes over.
INSTANTIATE_TEST_SUITE_P(
    OneClass, InvalidOverrideTest,
    ::testing::Values(InvalidCase{"no provider name",
                                  overrideWith("\"providerName\": \"OverrideProvider\",", ""),
                                  kNone, true, "alertClasses/ZEL_MPIndication"},
                      InvalidCase{"unknown class member",
                                  overrideWith("\"events\": {", "\"colour\": 1, \"events\": {"),
                                  kNone, true, "unknown member \"colour\""}));

TEST_F(OverrideTest, AMissingFileIsLoggedOnceAndTheBuiltInDatabaseServes) {
  // Three databases are made while the file is missing, and they share one error.
  for (int made = 0; made < 3; ++made) EXPECT_EQ(summary(100), builtIn100.summary);
  EXPECT_EQ(capture.count(LogLevel::Error, path), 1u);

  // Once the file is there it serves.
  zeltest::writeText(path, kOverride);
  EXPECT_EQ(summary(100), "Summary 100");
  EXPECT_EQ(capture.count(LogLevel::Error, path), 1u);
}

TEST_F(OverrideTest, IsParsedAgainOnlyWhenItsContentChanges) {
  zeltest::writeText(path, overrideWith("\"perceivedSeverity\": 3", "\"perceivedSeverity\": 9"));
  EXPECT_EQ(summary(100), builtIn100.summary);
  EXPECT_EQ(summary(100), builtIn100.summary);
  // Two databases were made from the faulty text. One message shows that the second reused the
  // result of the first parse.
  EXPECT_EQ(capture.count(LogLevel::Error, kRecord100), 1u);

  // Mended at once, with a text of the same length: the change is seen.
  zeltest::writeText(path, overrideWith("\"perceivedSeverity\": 3", "\"perceivedSeverity\": 4"));
  // Replacing 9 by 4 keeps the size, and the two writes may fall within one tick of the file
  // clock, so a check of size and time alone could miss the change.
  EXPECT_EQ(summary(100), "Summary 100");
  EXPECT_EQ(summary(42), kOverrideSummary);
  // Broken again: a new content, logged again.
  const std::string broken = overrideWith("\"perceivedSeverity\": 3", "\"perceivedSeverity\": 9");
  zeltest::writeText(path, broken);
  EXPECT_EQ(summary(100), builtIn100.summary);
  // The count runs from the start of the test: one message for the first faulty text and one for
  // its return after the mended text.
  EXPECT_EQ(capture.count(LogLevel::Error, kRecord100), 2u);
  // The same text written again is not parsed again: its fault is not logged again.
  zeltest::writeText(path, broken);
  EXPECT_EQ(summary(100), builtIn100.summary);
  EXPECT_EQ(capture.count(LogLevel::Error, kRecord100), 2u);
}

// An override that is not a regular file, or is above the size limit, is refused without
// blocking in open or reading without end, and the log names the file and why.
TEST_F(IndicationDBTest, OverrideThatIsNotASmallRegularFileIsRefused) {
  const files::RefusedFiles refused;
  for (const files::RefusedFile& c : refused.cases()) {
    SCOPED_TRACE(c.path);
    // Without clearing, messages from an earlier file could satisfy the checks on the current one.
    capture.clear();
    environment().set("ZEL_INDICATION_DB", c.path);
    IndicationDB db(logger, "ZEL_MPIndication");
    IndDBRec record;
    // The result is ignored on purpose, as this test is about the log entry and about returning at
    // all.
    db.getRecord(100, record);
    EXPECT_GE(capture.count(LogLevel::Error, c.path), 1u);
    EXPECT_GE(capture.count(LogLevel::Error, c.reason), 1u);
  }
}

TEST_F(IndicationDBTest, ObjectsMadeOnManyThreadsShareTheRecords) {
  std::vector<std::thread> threads;
  // Each thread writes its own element and the vector is not resized while they run, so the
  // counters need no lock.
  std::vector<int> found(8, 0);
  for (std::size_t t = 0; t < found.size(); ++t) {
    threads.emplace_back([this, t, &found] {
      for (int i = 0; i < 50; ++i) {
        IndicationDB db(logger, "ZEL_VeloraArrayDiskDriveIndication");
        IndDBRec record;
        // The expression walks events 1 to 12 and starts over: i = 11 gives 12, i = 12 gives 1.
        // Comparing the id also catches a record handed out for another event.
        if (db.getRecord(1 + i % 12, record) == 0 && record.eventID == std::to_string(1 + i % 12)) {
          ++found[t];
        }
      }
    });
  }
  // Joining comes before the counters are read, and before found, which the threads use by
  // reference, goes out of scope.
  for (std::thread& thread : threads) thread.join();
  for (int count : found) EXPECT_EQ(count, 50);
}

}  // namespace
