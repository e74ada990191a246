#include "ZEL/IndicationDB.h"

#include "LogCapture.h"
#include "Logger.h"
#include "StateDirFixture.h"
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

struct AlertClass {
  const char* name;
  const char* provider;
  std::vector<int> events;
  // Events whose summary the sender extends with the indication id.
  std::set<int> summaryTakesId;
};

std::ostream& operator<<(std::ostream& out, const AlertClass& c) {
  return out << c.name;
}

std::vector<int> range(int first, int last) {
  std::vector<int> events;
  for (int event = first; event <= last; ++event) events.push_back(event);
  return events;
}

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
  record.alertConstructionNumber = -42;
  record.description = "untouched";
  record.summary = "untouched";
  record.eventCategory = -42;
  record.alertType = 4242;
  record.probableCause = 4242;
  record.probableCauseDescription = "untouched";
  record.recommendedActions = "untouched";
  record.otherEventCategory = "untouched";
  return record;
}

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
  void SetUp() override {
    zeltest::StateDirTest::SetUp();
    environment().unset("ZEL_INDICATION_DB");
  }

  Logger logger{"ZELTest"};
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
    EXPECT_EQ(record.eventCategory == 1, !record.otherEventCategory.empty());
    // The sender appends the id directly, so such a summary must end in a separator.
    if (alertClass.summaryTakesId.count(event) != 0) {
      EXPECT_EQ(record.summary.back(), ' ') << record.summary;
    } else {
      EXPECT_NE(record.summary.back(), ' ') << record.summary;
    }
  }
  EXPECT_TRUE(capture.records().empty());
}

INSTANTIATE_TEST_SUITE_P(AlertClasses, BuiltInRecordsTest, ::testing::ValuesIn(kAlertClasses));

TEST_F(IndicationDBTest, PolicyChangeEventNamesItsOtherCategory) {
  IndicationDB db(logger, "ZEL_MPIndication");
  IndDBRec record;
  ASSERT_EQ(db.getRecord(1, record), 0);
  EXPECT_EQ(record.eventCategory, 1);
  EXPECT_FALSE(record.otherEventCategory.empty());
}

TEST_F(IndicationDBTest, EventsWithoutARecordLeaveTheOutputAlone) {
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
  EXPECT_EQ(capture.count(LogLevel::Warning, "ZEL_NoSuchIndication"), 1u);
}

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
        }
      }
    }
  }
})";

TEST_F(IndicationDBTest, OverrideFileReplacesTheBuiltInDatabase) {
  const std::string path = (stateDir() / "override.json").string();
  zeltest::writeText(path, kOverride);
  environment().set("ZEL_INDICATION_DB", path);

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
  EXPECT_NE(db.getRecord(100, record), 0);  // the built-in records are gone
  EXPECT_NE(IndicationDB(logger, "ZEL_BaseServerIndication").getRecord(1, record), 0);

  // Read when the object is made: the object made with the override keeps it.
  environment().unset("ZEL_INDICATION_DB");
  IndicationDB builtIn(logger, "ZEL_MPIndication");
  EXPECT_EQ(builtIn.getRecord(100, record), 0);
  EXPECT_EQ(db.getRecord(42, record), 0);
}

// A copy of the valid override with one change.
std::string overrideWith(const std::string& from, const std::string& to) {
  std::string text = kOverride;
  const std::string::size_type at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct InvalidCase {
  const char* what;
  std::string contents;
};

std::ostream& operator<<(std::ostream& out, const InvalidCase& c) {
  return out << c.what;
}

class InvalidOverrideTest : public IndicationDBTest,
                            public ::testing::WithParamInterface<InvalidCase> {};

TEST_P(InvalidOverrideTest, IsLoggedAndGivesAnEmptyDatabase) {
  const std::string path = (stateDir() / "override.json").string();
  zeltest::writeText(path, GetParam().contents);
  environment().set("ZEL_INDICATION_DB", path);

  IndicationDB db(logger, "ZEL_MPIndication");
  IndDBRec record = sentinelRecord();
  EXPECT_NE(db.getRecord(42, record), 0);
  EXPECT_NE(db.getRecord(100, record), 0);
  expectUntouched(record);
  const std::vector<std::string> errors = capture.texts(LogLevel::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Files, InvalidOverrideTest,
    ::testing::Values(
        InvalidCase{"not JSON", "{\"format\": 1, \"alertClasses\": {"},
        InvalidCase{"not an object", "[1, 2, 3]"},
        InvalidCase{"unknown format", overrideWith("\"format\": 1", "\"format\": 2")},
        InvalidCase{"missing member", overrideWith("\"summary\": \"Override summary\",", "")},
        InvalidCase{"misspelt member",
                    overrideWith("\"recommendedActions\"", "\"recomendedActions\"")},
        InvalidCase{"text expected", overrideWith("\"Override description\"", "17")},
        InvalidCase{"severity out of range",
                    overrideWith("\"perceivedSeverity\": 6", "\"perceivedSeverity\": 8")},
        InvalidCase{"alert type beyond 16 bits",
                    overrideWith("\"alertType\": 5", "\"alertType\": 65536")},
        InvalidCase{"negative probable cause",
                    overrideWith("\"probableCause\": 94", "\"probableCause\": -1")},
        InvalidCase{"fractional number", overrideWith("\"alertType\": 5", "\"alertType\": 5.5")},
        InvalidCase{"event id with a leading zero", overrideWith("\"42\"", "\"042\"")},
        InvalidCase{"event id that is not a number", overrideWith("\"42\"", "\"forty-two\"")},
        InvalidCase{"category not listed",
                    overrideWith("\"eventCategory\": 1", "\"eventCategory\": 9")},
        InvalidCase{"no provider name",
                    overrideWith("\"providerName\": \"OverrideProvider\",", "")}));

TEST_F(IndicationDBTest, UnreadableOverrideFileIsLogged) {
  const std::string path = (stateDir() / "absent.json").string();
  environment().set("ZEL_INDICATION_DB", path);
  IndicationDB db(logger, "ZEL_MPIndication");
  IndDBRec record;
  EXPECT_NE(db.getRecord(100, record), 0);
  EXPECT_EQ(capture.count(LogLevel::Error, path), 1u);
}

// An override that is not a regular file, or is above the size limit, is refused without
// blocking in open or reading without end, and the log names the file and why.
TEST_F(IndicationDBTest, OverrideThatIsNotASmallRegularFileIsRefused) {
  const std::string fifo = (stateDir() / "fifo.json").string();
  const std::string directory = (stateDir() / "directory.json").string();
  const std::string oversized = (stateDir() / "oversized.json").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(::mkdir(directory.c_str(), 0700), 0);
  const int fd = ::open(oversized.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, files::kMaxFileBytes + 1), 0);
  ::close(fd);
  struct Case {
    std::string path;
    const char* reason;
  };
  const std::vector<Case> cases = {{fifo, "is a FIFO, not a regular file"},
                                   {"/dev/zero", "is a character device, not a regular file"},
                                   {directory, "is a directory, not a regular file"},
                                   {oversized, "more than the limit of 67108864"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    capture.clear();
    environment().set("ZEL_INDICATION_DB", c.path);
    IndicationDB db(logger, "ZEL_MPIndication");
    IndDBRec record;
    db.getRecord(100, record);
    EXPECT_GE(capture.count(LogLevel::Error, c.path), 1u);
    EXPECT_GE(capture.count(LogLevel::Error, c.reason), 1u);
  }
}

TEST_F(IndicationDBTest, ObjectsMadeOnManyThreadsShareTheRecords) {
  std::vector<std::thread> threads;
  std::vector<int> found(8, 0);
  for (std::size_t t = 0; t < found.size(); ++t) {
    threads.emplace_back([this, t, &found] {
      for (int i = 0; i < 50; ++i) {
        IndicationDB db(logger, "ZEL_VeloraArrayDiskDriveIndication");
        IndDBRec record;
        if (db.getRecord(1 + i % 12, record) == 0 && record.eventID == std::to_string(1 + i % 12)) {
          ++found[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int count : found) EXPECT_EQ(count, 50);
}

}  // namespace
