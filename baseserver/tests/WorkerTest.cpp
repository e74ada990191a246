// "PerformWork", "SendTestIndication" and the cleanup hook through a real load: the events of
// each run in their order, the test event queued by each argument form, the properties of the
// self-test and shutdown alerts, and the stop event at unload.
#include "BaseServerFixture.h"
#include "Descriptions.h"

namespace baseservertest {
namespace {

// A record that leaves two events pending at once: 200 for the shutdown cause and 202 for the
// self-test errors. Codes and messages are paired by position, 12 with "A" and 255 with "B".
const char* const kShutdownAndPost =
    R"({"hostOSName": "HVX", "shutdownCause": 1, "postErrOccurred": true,
        "postErrorCodes": [12, 255], "postErrorMessages": ["A", "B"]})";

class WorkerTest : public BaseServerFixture {
 protected:
  cimom::MethodReply sendTest(const Lines& arguments) {
    return invoke(kComputerSystem, "SendTestIndication", arguments);
  }
  // The lines of the last base-server indication of `eventId`.
  Lines alertOf(const std::string& eventId) {
    // Each match overwrites the one before, so the newest alert wins. The result is empty when no
    // alert has the id.
    Lines found;
    for (const auto& indication : om->indications()) {
      const Lines lines = typedLines(indication->instance.get());
      if (lineOf(lines, "EventID") == "string EventID = \"" + eventId + "\"") found = lines;
    }
    return found;
  }
};

// Pins the order within a run: 1, the heartbeat 100, the shutdown event 200, the self-test event
// 202, then the test events. 101 comes from the environment switch and 102 from the method call.
// With the switch turned off again, the second run is left with just the heartbeat.
TEST_F(WorkerTest, TheFirstRunSendsEveryPendingEventInOrderAndLaterRunsOnlyTheHeartbeat) {
  load(withRecord(kShutdownAndPost));
  enableIndications();
  // Set after the load and changed again between the runs, so this relies on the provider reading
  // it later than at load time.
  setenv("ZEL_TEST_INDICATIONS", "1", 1);
  ASSERT_TRUE(sendTest({"EventID=uint32:102"}).ok());
  performWork();
  EXPECT_EQ(baseServerEvents(), (Lines{"1", "100", "200", "202", "101", "102"}));
  // Remembers how many indications there are so far, so that the second check sees just those of
  // the second run.
  const std::size_t first = om->indicationCount();
  setenv("ZEL_TEST_INDICATIONS", "0", 1);
  performWork();
  EXPECT_EQ(baseServerEvents(first), (Lines{"100"}));
}

// The runs made while indications are disabled must not use up the pending events: the first run
// after enabling still sends 1, 200 and 202. The two skipped heartbeats are not made up for, as
// 100 appears once.
TEST_F(WorkerTest, NothingIsSentOrClearedWhileIndicationsAreDisabled) {
  load(withRecord(kShutdownAndPost));
  performWork();
  performWork();
  EXPECT_TRUE(baseServerEvents().empty());
  enableIndications();
  performWork();
  EXPECT_EQ(baseServerEvents(), (Lines{"1", "100", "200", "202"}));
}

// The switch stops event 100 and nothing else: 1 is still sent in the first run, and the second
// run adds nothing.
TEST_F(WorkerTest, WithoutTheHeartbeatSwitchARunSendsNothingOfItsOwn) {
  setenv("ZEL_HEARTBEAT_INDICATIONS", "0", 1);
  load(server());
  enableIndications();
  performWork();
  performWork();
  EXPECT_EQ(baseServerEvents(), (Lines{"1"}));
}

// `events` covers two runs, so it holds two heartbeats as well as the event for the cause.
struct CauseCase {
  int cause;
  Lines events;
};

class ShutdownCauseTest : public WorkerTest, public testing::WithParamInterface<CauseCase> {};

// The second run is what shows "once": it may add a heartbeat but must not repeat the shutdown
// event.
TEST_P(ShutdownCauseTest, EachCauseHasItsEventOnce) {
  load(withRecord("{\"shutdownCause\": " + std::to_string(GetParam().cause) + "}"));
  enableIndications();
  performWork();
  performWork();
  EXPECT_EQ(baseServerEvents(), GetParam().events);
}

// Causes 1 to 4 map to 200, 201, 203 and 204. The numbers skip 202 because that is the self-test
// alert. Cause 5 has no event, so its two runs give just 1 and the heartbeats.
INSTANTIATE_TEST_SUITE_P(Causes, ShutdownCauseTest,
                         testing::Values(CauseCase{1, {"1", "100", "200", "100"}},
                                         CauseCase{2, {"1", "100", "201", "100"}},
                                         CauseCase{3, {"1", "100", "203", "100"}},
                                         CauseCase{4, {"1", "100", "204", "100"}},
                                         CauseCase{5, {"1", "100", "100"}}),
                         [](const testing::TestParamInfo<CauseCase>& info) {
                           return "Cause" + std::to_string(info.param.cause);
                         });

// Each code takes two neighbouring places in the three variable arrays, first the number and then
// its text. The codes 12 and 255 with texts "A" and "B" thus become "12", "A", "255", "B", and the
// arrays must stay aligned by position.
TEST_F(WorkerTest, TheSelfTestAlertListsEachCodeWithItsText) {
  load(withRecord(kShutdownAndPost));
  enableIndications();
  performWork();
  const Lines lines = alertOf("202");
  EXPECT_EQ(lineOf(lines, "VariableNames"),
            "string[] VariableNames = {\"POST Error Code\", \"POST Error String\", \"POST Error "
            "Code\", \"POST Error String\"}");
  // Type 3 goes with a code and type 1 with its text, although both are carried as strings in
  // VariableValues.
  EXPECT_EQ(lineOf(lines, "VariableTypes"), "uint16[] VariableTypes = {3, 1, 3, 1}");
  EXPECT_EQ(lineOf(lines, "VariableValues"),
            "string[] VariableValues = {\"12\", \"A\", \"255\", \"B\"}");
  EXPECT_EQ(lineOf(lines, "TrapID"), "sint32 TrapID = 6027");
  EXPECT_EQ(lineOf(lines, "vntHoTrapFlags"), "sint32 vntHoTrapFlags = 8");
  // The system name is not the record's hostOSName, which is "HVX" here.
  EXPECT_EQ(lineOf(lines, "sysName"), "string sysName = \"testhost\"");
  // The first OID ends in the trap number, 6027. The two remaining places are empty strings here,
  // unlike the NULLs of an event without a trap.
  EXPECT_EQ(lineOf(lines, "IndicationOIDs"),
            "string[] IndicationOIDs = {\"1.3.6.1.4.1.32473.0.6027\", \"\", \"\"}");
}

// Two codes but one message: the second code must keep its pair with an empty text. Dropping the
// text would leave three values and break the alignment with names and types.
TEST_F(WorkerTest, ASelfTestCodeWithoutTextGetsAnEmptyText) {
  load(withRecord(R"({"postErrOccurred": true, "postErrorCodes": [7, 8],
                     "postErrorMessages": ["only one"]})"));
  enableIndications();
  performWork();
  EXPECT_EQ(lineOf(alertOf("202"), "VariableValues"),
            "string[] VariableValues = {\"7\", \"only one\", \"8\", \"\"}");
}

// The error flag alone is enough to send the alert. With no codes the variable list is absent
// rather than empty, while the trap number is still set.
TEST_F(WorkerTest, ASelfTestAlertWithoutCodesStillCarriesItsTrap) {
  load(withRecord(R"({"postErrOccurred": true})"));
  enableIndications();
  performWork();
  const Lines lines = alertOf("202");
  EXPECT_EQ(lineOf(lines, "VariableNames"), "");
  EXPECT_EQ(lineOf(lines, "TrapID"), "sint32 TrapID = 6027");
  EXPECT_EQ(logCount("Getting post error information"), 1u);
}

// An event without a trap still has three places in IndicationOIDs, holding "-1" and two NULLs,
// but has neither a trap number nor a system name.
TEST_F(WorkerTest, EventsWithoutATrapCarryOnlyTheirOIDPlaceholder) {
  load(withRecord(R"({"shutdownCause": 3})"));
  enableIndications();
  performWork();
  const Lines lines = alertOf("203");
  EXPECT_EQ(lineOf(lines, "IndicationOIDs"), "string[] IndicationOIDs = {\"-1\", NULL, NULL}");
  EXPECT_EQ(lineOf(lines, "TrapID"), "");
  EXPECT_EQ(lineOf(lines, "sysName"), "");
  EXPECT_EQ(lineOf(alertOf("200"), "TrapID"), "");
}

TEST_F(WorkerTest, EachHeartbeatSummaryEndsInItsOwnAlertId) {
  load(server());
  enableIndications();
  performWork();
  // alertOf() gives the newest match, so the same call after the next run reads the second
  // heartbeat.
  const std::string first = lineOf(alertOf("100"), "Summary");
  performWork();
  const std::string second = lineOf(alertOf("100"), "Summary");
  // Must come before the index below, which would run out of range on an empty line.
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
  // The line ends in a closing quote, so the last character of the summary itself is at size - 2.
  // The cast is needed because isdigit is undefined for negative char values.
  EXPECT_TRUE(isdigit(static_cast<unsigned char>(first[first.size() - 2]))) << first;
}

// Four failures are expected, for events 1, 100, 200 and 202: a failed send must not stop those
// after it. Nor are they kept for another try, as the next run delivers just a new heartbeat.
TEST_F(WorkerTest, AFailedDeliveryIsLoggedAndTheRunGoesOn) {
  load(withRecord(kShutdownAndPost));
  enableIndications();
  om->setDeliveryFailure(CMPI_RC_ERR_FAILED, "no listener");
  performWork();
  EXPECT_EQ(logCount("indication send failure: "), 4u);
  om->setDeliveryFailure(CMPI_RC_OK);
  performWork();
  EXPECT_EQ(baseServerEvents(), (Lines{"100"}));
}

// `rc` and `message` must both match the reply. An empty message is also a valid expectation for a
// refusal.
struct TestArguments {
  const char* name;
  Lines arguments;
  CMPIrc rc;
  const char* message;
};

class SendTestIndicationTest : public WorkerTest,
                               public testing::WithParamInterface<TestArguments> {};

// Indications are not enabled here, so a test event is accepted even when nobody is listening yet.
// Accepted forms must return 0; refused ones that have a message must also log that same text as
// an error.
TEST_P(SendTestIndicationTest, AnswersEachArgumentForm) {
  load(server());
  const cimom::MethodReply reply = sendTest(GetParam().arguments);
  EXPECT_EQ(reply.rc, GetParam().rc);
  EXPECT_EQ(reply.message, GetParam().message);
  if (GetParam().rc == CMPI_RC_OK) {
    ASSERT_NE(reply.returnValue(), nullptr);
    EXPECT_EQ(reply.returnValue()->value.uint32, 0u);
  } else if (*GetParam().message != '\0') {
    EXPECT_NE(logText().find(std::string("ERROR ZELBaseServer: ") + GetParam().message),
              std::string::npos);
  }
}

// The refused neighbours 100 and 104 fix the valid ids at 101 to 103. The type counts as well as
// the value: 102 as uint16 is refused. An out-of-range TestIndicationID gets the message that
// speaks of EventID, while no argument, or both at once, is refused without a message.
INSTANTIATE_TEST_SUITE_P(
    Forms, SendTestIndicationTest,
    testing::Values(TestArguments{"EventID", {"EventID=uint32:102"}, CMPI_RC_OK, ""},
                    TestArguments{
                        "TestIndicationID", {"TestIndicationID=uint32:101"}, CMPI_RC_OK, ""},
                    TestArguments{"EventIDBelow",
                                  {"EventID=uint32:100"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  "Invalid value for EventID parameter in SendTestEvent()"},
                    TestArguments{"EventIDAbove",
                                  {"EventID=uint32:104"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  "Invalid value for EventID parameter in SendTestEvent()"},
                    TestArguments{"TestIndicationIDAbove",
                                  {"TestIndicationID=uint32:104"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  "Invalid value for EventID parameter in SendTestEvent()"},
                    TestArguments{"EventIDOfWrongType",
                                  {"EventID=uint16:102"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  "Invalid type for EventID parameter in SendTestEvent()"},
                    TestArguments{"TestIndicationIDOfWrongType",
                                  {"TestIndicationID=string:101"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  "Invalid type for TestIndicationID parameter in SendTestEvent()"},
                    TestArguments{"NoArgument", {}, CMPI_RC_ERR_INVALID_PARAMETER, ""},
                    TestArguments{"BothArguments",
                                  {"EventID=uint32:101", "TestIndicationID=uint32:102"},
                                  CMPI_RC_ERR_INVALID_PARAMETER,
                                  ""}),
    [](const testing::TestParamInfo<TestArguments>& info) { return std::string(info.param.name); });

// One test event can be pending at a time. While 102 waits, asking for 103 is not queued, and the
// next run sends 102 alone. After that run the place is free, and 103 goes through when asked for
// again.
TEST_F(WorkerTest, ASecondTestEventWaitsForTheNextRun) {
  load(server());
  enableIndications();
  ASSERT_TRUE(sendTest({"EventID=uint32:102"}).ok());
  const cimom::MethodReply second = sendTest({"TestIndicationID=uint32:103"});
  ASSERT_TRUE(second.ok()) << second.message;
  ASSERT_NE(second.returnValue(), nullptr);
  // The call itself succeeds, so a caller learns that the event was not taken only from the return
  // value, 3 instead of 0.
  EXPECT_EQ(second.returnValue()->value.uint32, 3u);
  performWork();
  EXPECT_EQ(baseServerEvents(), (Lines{"1", "100", "102"}));
  ASSERT_TRUE(sendTest({"TestIndicationID=uint32:103"}).ok());
  const std::size_t first = om->indicationCount();
  performWork();
  EXPECT_EQ(baseServerEvents(first), (Lines{"100", "103"}));
}

class StopEventTest : public WorkerTest, public testing::WithParamInterface<cimom::MIPattern> {};

// Creates several MIs before unloading, so their cleanup must still add up to a single event 2,
// whichever way the MIs are shared.
TEST_P(StopEventTest, UnloadSendsTheStopEventOnceWhenIndicationsAreEnabled) {
  // Has to be set before load() for the pattern to apply to the MIs made below.
  miPattern = GetParam();
  load(server());
  enableIndications();
  // An MI of every type, and under PerClass one per class asked.
  names("ZEL_ComputerSystem");
  names("ZEL_SystemFirmware");
  ASSERT_TRUE(om->associatorNames(path(kComputerSystem).get()).ok());
  performWork();
  om->unload();
  EXPECT_EQ(baseServerEvents(), (Lines{"1", "100", "2"}));
}

INSTANTIATE_TEST_SUITE_P(Patterns, StopEventTest,
                         testing::Values(cimom::MIPattern::Shared, cimom::MIPattern::PerClass),
                         [](const testing::TestParamInfo<cimom::MIPattern>& info) {
                           return std::string(info.param == cimom::MIPattern::Shared ? "Shared"
                                                                                     : "PerClass");
                         });

// No work is run, so nothing else could have been sent, and an empty list shows that the stop
// event was held back.
TEST_F(WorkerTest, UnloadWithIndicationsDisabledSendsNothing) {
  load(server());
  enableIndications();
  ASSERT_TRUE(om->disableIndications(path("root/nvt:ZEL_BaseServerIndication").get()).ok());
  om->unload();
  EXPECT_TRUE(baseServerEvents().empty());
}

TEST_F(WorkerTest, EnablingIndicationsRunsNoDiscoveryButActivatingAFilterDoes) {
  load(server());
  enableIndications();
  // This zero is the baseline: the single discovery counted below must then come from activating
  // the filter.
  EXPECT_EQ(logCount("ZELBaseServer: _cmpiManagedInstanceFactory"), 0u);
  ASSERT_TRUE(om->activateFilter(path("root/nvt:ZEL_BaseServerIndication").get(),
                                 "SELECT * FROM ZEL_BaseServerIndication", true)
                  .ok());
  EXPECT_EQ(logCount("ZELBaseServer: _cmpiManagedInstanceFactory"), 1u);
}

}  // namespace
}  // namespace baseservertest
