// The periodic work and the alerts through a real load: the status view's collection-status
// events 2 to 4, the member-filter event 1, the processors' events 5 to 7, the heartbeat, and
// the status posted to the base server at every run.
#include "MPFixture.h"

#include <gmock/gmock.h>

namespace mptest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MPPeriodicWorkTest : public MPFixture {
 protected:
  // The events (heartbeat left out) of one run of the periodic work.
  std::vector<std::string> runEvents() {
    // Taken before the run, so that mpEvents(from) leaves out the indications of earlier runs.
    const std::size_t from = om->indicationCount();
    const cimom::MethodReply reply = performWork();
    EXPECT_TRUE(reply.ok()) << reply.message;
    EXPECT_TRUE(reply.returnValue() != nullptr && reply.returnValue()->value.uint32 == 0);
    std::vector<std::string> events;
    for (const std::string& event : mpEvents(from)) {
      // Values are compared as printed, quotes included. The heartbeat is dropped here so that
      // tests of other events need not list it at every run.
      if (event != "\"100\"") events.push_back(event);
    }
    return events;
  }
  // The last MP indication of event `event` delivered so far.
  std::vector<std::string> lastIndication(const std::string& event) {
    // Each match overwrites the one before, so the newest indication wins. The result stays empty
    // if the event was never delivered.
    std::vector<std::string> found;
    for (const auto& lines : mpIndications()) {
      if (valueOf(lines, "EventID") == "\"" + event + "\"") found = lines;
    }
    return found;
  }
  // The first processor is given no settings of its own and only the second one's nicStatus
  // varies, so a change of the rolled-up status comes from the second.
  static std::string twoProcessors(int nicOfSecond) {
    return withProcessors({"{}", "{\"nicStatus\": " + std::to_string(nicOfSecond) + "}"});
  }
};

// Each run compares with the status the previous run recorded, so the order of loads matters.
// nicStatus 2, 6, 5, 5, 2 gives no event, then "4", "3", none and "2": the event number is the new
// collection status, not the raw nicStatus.
TEST_F(MPPeriodicWorkTest, TheViewAnnouncesEachChangeOfTheCollectionStatus) {
  load(twoProcessors(2));
  subscribe();
  EXPECT_THAT(runEvents(), IsEmpty());  // the first status is only recorded
  load(twoProcessors(6));
  EXPECT_THAT(runEvents(), ElementsAre("\"4\""));
  load(twoProcessors(5));
  EXPECT_THAT(runEvents(), ElementsAre("\"3\""));
  EXPECT_THAT(runEvents(), IsEmpty());
  load(twoProcessors(2));
  EXPECT_THAT(runEvents(), ElementsAre("\"2\""));

  const std::vector<std::string> ok = lastIndication("2");
  // The old status is named as 3, the rolled-up value, although the processor itself reported 5.
  EXPECT_THAT(valueOf(ok, "Description"),
              testing::EndsWith("(Collection status changed from 3 to 2)\""));
  EXPECT_EQ(valueOf(ok, "AlertingManagedElement"), quoted("//testhost/" + std::string(kViewPath)));
  EXPECT_EQ(valueOf(ok, "AlertingElementFormat"), "2");
  EXPECT_EQ(valueOf(ok, "IndicationOIDs"), "{\"-1\", NULL, NULL, NULL}");
  EXPECT_EQ(valueOf(ok, "TrapID"), "<none>");
}

TEST_F(MPPeriodicWorkTest, AChangeSeenWhileIndicationsAreOffIsNeverAnnounced) {
  load(twoProcessors(2));
  subscribe();
  // Records the starting status. Without this run the load of 6 would supply the first status and
  // no "4" would follow.
  runEvents();
  load(twoProcessors(6));
  EXPECT_THAT(runEvents(), ElementsAre("\"4\""));
  unsubscribe();
  load(twoProcessors(2));
  // This run sees the return to 2 and records it without sending anything, which is why the run
  // after subscribe() finds no difference to announce.
  EXPECT_THAT(runEvents(), IsEmpty());
  subscribe();
  EXPECT_THAT(runEvents(), IsEmpty());
  // A processor reporting 0 counts as OK: no change, no event.
  load(twoProcessors(0));
  EXPECT_THAT(runEvents(), IsEmpty());
}

// Unlike a status change, a filter change waits: two runs without indications leave it pending,
// the first run after subscribe() sends it, and the next one sends nothing.
TEST_F(MPPeriodicWorkTest, AFilterChangeIsAnnouncedOnceAtTheFirstRunWithIndications) {
  load(twoProcessors(6));
  ASSERT_TRUE(modify(memberPath(2), "boolean:false").ok());
  EXPECT_THAT(runEvents(), IsEmpty());
  EXPECT_THAT(runEvents(), IsEmpty());
  subscribe();
  EXPECT_THAT(runEvents(), ElementsAre("\"1\""));
  EXPECT_THAT(runEvents(), IsEmpty());

  const std::vector<std::string> changed = lastIndication("1");
  EXPECT_EQ(valueOf(changed, "AlertingManagedElement"),
            quoted("//testhost/" + std::string(kCollectionPath)));
  EXPECT_EQ(valueOf(changed, "OtherEventCategory"), "\"State Propagation Filtering Policy\"");
  EXPECT_EQ(valueOf(changed, "EventCategory"), "1");
  EXPECT_THAT(valueOf(changed, "Summary"), Not(testing::EndsWith("1\"")));
}

// Each processor drives one event: the first the threshold, the second the self-test error, the
// third the interface error. The statusRefreshes lists are stepped through one entry per run once
// indications are on.
TEST_F(MPPeriodicWorkTest, TheProcessorsReportTheirThreeEvents) {
  load(withProcessors({R"({"hackerAttemptThreshold": 4, "hackerAttemptThresholdExceeded": true})",
                       R"({"statusRefreshes": [{"selfTestError": 5}, {"selfTestError": 7},
           {"selfTestError": 0}, {"selfTestError": 7}]})",
                       R"({"statusRefreshes": [{"interfaceError": true}, {"interfaceError": true},
           {"interfaceError": true}, {"interfaceError": false}, {"interfaceError": true},
           {"interfaceError": true}]})"}));
  // Runs while indications are off refresh nothing.
  EXPECT_THAT(runEvents(), IsEmpty());
  subscribe();
  // Self-test values 5, 7, 0, 7 give "6" at runs 1 and 4: a change from one error to another is
  // silent, and only a 0 in between arms the event again. The interface flags true, true, true,
  // false, true, true give "7" at runs 2 and 6, the second run in a row with the error. The
  // threshold is reported once, and run 7, past the end of both lists, brings nothing new.
  const std::vector<std::vector<std::string>> expected = {
      {"\"5\"", "\"6\""}, {"\"7\""}, {}, {"\"6\""}, {}, {"\"7\""}, {}};
  for (std::size_t run = 0; run < expected.size(); ++run) {
    // All runs share one expectation line, so the trace tells which run failed.
    SCOPED_TRACE("run " + std::to_string(run + 1));
    EXPECT_EQ(runEvents(), expected[run]);
  }

  const std::vector<std::string> threshold = lastIndication("5");
  EXPECT_EQ(valueOf(threshold, "TrapID"), "9003");
  EXPECT_EQ(valueOf(threshold, "vntHoTrapFlags"), "8");
  EXPECT_EQ(valueOf(threshold, "sysName"), "\"testhost\"");
  // The threshold of 4 set in the load travels as the third varbind.
  EXPECT_EQ(valueOf(threshold, "varbind3"), "4");
  EXPECT_EQ(valueOf(threshold, "AlertingManagedElement"), "\"\"");
  EXPECT_EQ(valueOf(threshold, "IndicationOIDs"),
            "{\"1.3.6.1.4.1.32473.0.9003\", \"\", \"\", \"1.3.6.1.4.1.32473.9.2.2.14\"}");
  // The last "6" came at run 4, so it carries that run's error 7 and not the 5 of run 1.
  EXPECT_EQ(valueOf(lastIndication("6"), "varbind3"), "7");
  EXPECT_EQ(valueOf(lastIndication("6"), "TrapID"), "9005");
  const std::vector<std::string> interface = lastIndication("7");
  EXPECT_EQ(valueOf(interface, "TrapID"), "9006");
  // This event has no third varbind, and "-1" stands in its place among the OIDs below.
  EXPECT_EQ(valueOf(interface, "varbind3"), "<none>");
  EXPECT_EQ(valueOf(interface, "IndicationOIDs"),
            "{\"1.3.6.1.4.1.32473.0.9006\", \"\", \"\", \"-1\"}");
}

TEST_F(MPPeriodicWorkTest, TheHeartbeatGoesOutEveryRunWhileItsSwitchIsOn) {
  load(twoProcessors(2));
  ASSERT_TRUE(performWork().ok());
  ASSERT_TRUE(performWork().ok());
  // No subscribe() came before these runs, yet both heartbeats are delivered. The list is
  // unfiltered, so it also shows that nothing else went out.
  EXPECT_THAT(mpEvents(), ElementsAre("\"100\"", "\"100\""));
  const std::vector<std::string> heartbeat = mpIndications().back();
  EXPECT_EQ(valueOf(heartbeat, "AlertingManagedElement"), "<none>");
  // Both values are printed in quotes. substr(1) drops the identifier's opening quote and keeps
  // the closing one, which then matches the end of the Summary.
  EXPECT_THAT(valueOf(heartbeat, "Summary"),
              testing::EndsWith("ID " + valueOf(heartbeat, "IndicationIdentifier").substr(1)));

  // Set before reload(), so that the reloaded provider starts with the switch off.
  setenv("ZEL_HEARTBEAT_INDICATIONS", "false", 1);
  reload();
  subscribe();
  const std::size_t from = om->indicationCount();
  ASSERT_TRUE(performWork().ok());
  load(twoProcessors(6));
  ASSERT_TRUE(performWork().ok());
  // mpEvents is used directly because runEvents would hide a heartbeat. The first run only records
  // the status, and the second announces the change to 4.
  EXPECT_THAT(mpEvents(from), ElementsAre("\"4\""));
}

// With member 2 filtered out, its nicStatus of 6 must not reach the roll-up, which stays at the
// other processor's 2.
TEST_F(MPPeriodicWorkTest, EachRunRollsUpAndPostsTheCollectionStatus) {
  load(twoProcessors(6));
  ASSERT_TRUE(modify(memberPath(2), "boolean:false").ok());
  ASSERT_TRUE(performWork().ok());
  // The run's roll-up is what an enumeration shows afterwards.
  EXPECT_EQ(valueOf(instancesOf("ZEL_MPCollection")[0], "GroupOperationalStatus"), "{2}");
  EXPECT_THAT(logText(), HasSubstr("invokeMethod //testhost/root/nvt:ZEL_ComputerSystem."
                                   "CreationClassName=\"ZEL_ComputerSystem\",Name=\"testhost\" "
                                   "PostStatus"));
}

// An enumeration shows the last computed status, still 2 after the load of 5, while a get computes
// it anew and returns 3.
TEST_F(MPPeriodicWorkTest, AGetOfTheCollectionRecomputesAndAnUnknownKeyIsNotFound) {
  load(twoProcessors(2));
  // Makes the collection compute and keep the status 2 before the data changes underneath it.
  ASSERT_TRUE(enumerate("ZEL_MPCollection").ok());
  load(twoProcessors(5));
  EXPECT_EQ(valueOf(instancesOf("ZEL_MPCollection")[0], "GroupOperationalStatus"), "{2}");
  EXPECT_EQ(valueOf(got(kCollectionPath), "GroupOperationalStatus"), "{3}");
  EXPECT_EQ(get("root/nvt:ZEL_MPCollection.InstanceID=\"NVT:ZEL_MPCollection:2\"").rc,
            CMPI_RC_ERR_NOT_FOUND);
}

}  // namespace
}  // namespace mptest
