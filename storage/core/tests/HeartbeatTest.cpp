// The storage provider's heartbeat (event 100) through the
// real road: the library loaded by the test object manager, "PerformWork" invoked on the
// auto-start instance, the indications read from the object manager's log.
#include "StorageFixture.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace storagetest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const char* const kAutoStart = "root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"";
const char* const kHardware =
    R"({"storage": {"controllers": [{"data": {"serialNumber": "PSN1"}}]}})";

// MOF text of a property of an indication ("<missing>" when it has none).
std::string property(const cimom::Indication& ind, const char* name) {
  const CMPIInstance* inst = ind.instance.get();
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  const CMPIData d = inst->ft->getProperty(inst, name, &st);
  // The status tells an absent property from a present one; the returned data is not looked at
  // when the call failed.
  if (st.rc != CMPI_RC_OK) return "<missing>";
  return cimom::formatValue(d);
}

// The scope stays open while the path and class name are read, and the returned string is built
// before it closes.
std::string className(const cimom::Indication& ind) {
  cimom::CallScope scope;
  const CMPIInstance* inst = ind.instance.get();
  const CMPIObjectPath* op = inst->ft->getObjectPath(inst, nullptr);
  return cimom::cmpiText(op->ft->getClassName(op, nullptr));
}

// The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
// twice in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class HeartbeatTest : public StorageFixture {
 protected:
  // The environment belongs to the whole process, so both variables are cleared for the next test.
  // The file is removed only if useDatabase gave it a name.
  ~HeartbeatTest() override {
    unsetenv("ZEL_HEARTBEAT_INDICATIONS");
    unsetenv("ZEL_INDICATION_DB");
    if (!_databasePath.empty()) std::remove(_databasePath.c_str());
  }

  // Loads the library with the heartbeat switch as given ("" leaves it unset); the provider
  // reads the switch when it is constructed, at the first request.
  void start(const char* heartbeatSwitch) {
    if (*heartbeatSwitch) {
      setenv("ZEL_HEARTBEAT_INDICATIONS", heartbeatSwitch, 1);
    } else {
      unsetenv("ZEL_HEARTBEAT_INDICATIONS");
    }
    load(kHardware);
    // This request gets the provider constructed, so the switch has been read when start returns.
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(enumerateNames("ZEL_VLArraySystem").ok());
  }
  void enableIndications() {
    const cimom::Reply reply =
        om->enableIndications(path("root/nvt:ZEL_VeloraArrayIndication").get());
    ASSERT_TRUE(reply.ok()) << reply.message;
  }
  void disableIndications() {
    const cimom::Reply reply =
        om->disableIndications(path("root/nvt:ZEL_VeloraArrayIndication").get());
    ASSERT_TRUE(reply.ok()) << reply.message;
  }
  // Each call also checks that the run ended with return value 0, which is what the failure tests
  // mean by the run going on.
  void performWork() {
    const cimom::MethodReply reply = invoke(kAutoStart, "PerformWork");
    ASSERT_TRUE(reply.ok()) << reply.message;
    ASSERT_NE(reply.returnValue(), nullptr);
    EXPECT_EQ(cimom::formatValue(*reply.returnValue()), "0");
  }
  // The heartbeats delivered so far.
  std::vector<std::shared_ptr<const cimom::Indication>> heartbeats() const {
    // The EventID is a string property, hence the inner quotes. The shared pointers keep the
    // indications alive for the caller.
    std::vector<std::shared_ptr<const cimom::Indication>> found;
    for (const auto& ind : om->indications()) {
      if (className(*ind) == "ZEL_VeloraArrayIndication" &&
          property(*ind, "EventID") == "\"100\"") {
        found.push_back(ind);
      }
    }
    return found;
  }
  // The process id keeps test processes running side by side from sharing a file. The temporary
  // stream is closed at the end of its statement, so the file is complete before the variable
  // points to it.
  void useDatabase(const std::string& json) {
    _databasePath = testing::TempDir() + "heartbeat-db-" + std::to_string(getpid()) + ".json";
    std::ofstream(_databasePath) << json;
    setenv("ZEL_INDICATION_DB", _databasePath.c_str(), 1);
  }

 private:
  std::string _databasePath;
};

TEST_F(HeartbeatTest, OnePerPerformWorkWithIndicationsEnabledAndTheSwitchOn) {
  start("on");
  enableIndications();
  // The log of indications accumulates, so the total must equal the number of runs so far.
  for (int run = 1; run <= 3; ++run) {
    performWork();
    EXPECT_EQ(heartbeats().size(), static_cast<size_t>(run)) << "after run " << run;
  }
  EXPECT_EQ(om->indicationCount(), 3u) << "nothing but the heartbeats";
  const std::string log = logText();
  EXPECT_EQ(occurrences(log, "Send heartbeat indication"), 3u);
  // Before the locked part of the run: the array system's status step comes after it.
  EXPECT_LT(log.find("Send heartbeat indication"), log.find("indications enabled"));

  std::set<std::string> identifiers;
  for (const auto& ind : heartbeats()) {
    EXPECT_EQ(ind->ns, "root/nvt");
    const std::string id = property(*ind, "IndicationIdentifier");  // "\"<n>\""
    identifiers.insert(id);
    // `id` includes its quotes. For an id of 7, substr(1) drops the opening quote and leaves 7
    // with the closing one, which also ends the expected text.
    EXPECT_EQ(property(*ind, "Summary"),
              "\"Storage provider heartbeat, indication ID " + id.substr(1));
    EXPECT_EQ(property(*ind, "ProviderName"), "\"ZELVeloraArray\"");
    EXPECT_EQ(property(*ind, "SystemName"), "\"testhost\"");
    // These properties must be absent altogether, not merely empty.
    EXPECT_EQ(property(*ind, "AlertingManagedElement"), "<missing>");
    EXPECT_EQ(property(*ind, "VariableNames"), "<missing>");
    EXPECT_EQ(property(*ind, "TrapID"), "<missing>");
    EXPECT_EQ(property(*ind, "sysName"), "<missing>");
    EXPECT_EQ(property(*ind, "IndicationOIDs"),
              "{\"-1\", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL}");
  }
  // A set drops duplicates, so a repeated id would make it smaller than 3.
  EXPECT_EQ(identifiers.size(), 3u) << "every heartbeat has its own id";
}

TEST_F(HeartbeatTest, TheSwitchIsOnByDefault) {
  start("");
  enableIndications();
  performWork();
  EXPECT_EQ(heartbeats().size(), 1u);
}

// Covers both directions: runs before enabling send nothing, and a run after disabling leaves the
// earlier count of 1 unchanged.
TEST_F(HeartbeatTest, NoneWithIndicationsDisabled) {
  start("on");
  performWork();
  performWork();
  EXPECT_EQ(om->indicationCount(), 0u);
  EXPECT_EQ(occurrences(logText(), "Send heartbeat indication"), 0u);

  enableIndications();
  performWork();
  EXPECT_EQ(heartbeats().size(), 1u);
  disableIndications();
  performWork();
  EXPECT_EQ(heartbeats().size(), 1u) << "disabling stops the heartbeat";
}

// Enabled indications do not override the switch.
TEST_F(HeartbeatTest, NoneWithTheSwitchOff) {
  start("off");
  enableIndications();
  performWork();
  performWork();
  EXPECT_EQ(om->indicationCount(), 0u);
  EXPECT_EQ(occurrences(logText(), "Send heartbeat indication"), 0u);
}

// The database is replaced after the provider has started, and its tables are valid but empty, so
// the lookup of event 100 finds no record.
TEST_F(HeartbeatTest, MissingRecordLogsOneLineAndTheRunGoesOn) {
  start("on");
  enableIndications();
  useDatabase(R"({"format": 1, "eventCategories": {}, "alertClasses": {}})");
  performWork();
  EXPECT_EQ(om->indicationCount(), 0u);
  EXPECT_EQ(occurrences(logText(), "No DB record for EventID: 100"), 1u);
}

// The failure is set in the object manager, so the provider gets as far as sending and has to
// handle the error itself.
TEST_F(HeartbeatTest, DeliveryFailureLogsOneErrorAndTheRunGoesOn) {
  start("on");
  enableIndications();
  om->setDeliveryFailure(CMPI_RC_ERR_FAILED, "listener gone");
  performWork();
  EXPECT_EQ(om->indicationCount(), 0u);
  const std::string log = logText();
  EXPECT_EQ(occurrences(log, "indication send failure: "), 1u);
  EXPECT_THAT(log, HasSubstr("listener gone"));

  // Once delivery works again the next run sends its own heartbeat; a count of 1 shows that the
  // failed one is not sent again.
  om->setDeliveryFailure(CMPI_RC_OK);
  performWork();
  EXPECT_EQ(heartbeats().size(), 1u);
}

}  // namespace
}  // namespace storagetest
