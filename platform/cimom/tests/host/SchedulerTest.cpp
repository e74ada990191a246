// The periodic work: planning from the auto-start instances, the virtual clock, rounds.
#include "TestSupport.h"

#include "cimom/Scheduler.h"

#include <gmock/gmock.h>

namespace cimom::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// TST_AutoStart in several namespaces: each describes other work (all of it
// invoked in root/test): worker 30/18, fast 20/5, tie 25/18.
std::string autostartRegistration(const std::string& namespaces) {
  // The extra namespaces follow root/test on the same line, so "root/fast root/tie" registers the
  // auto-start class in the order root/test, root/fast, root/tie. The tests of ties depend on that
  // order.
  return "[TST_AutoStart]\nprovider: TestProvider\nlocation: cimom_testprovider\n"
         "type: instance method\nautostart: true\nnamespace: root/test " +
         namespaces +
         "\n[TST_Widget]\nprovider: TestProvider\nlocation: cimom_testprovider\n"
         "type: instance method\nnamespace: root/test\n"
         "[TST_Indication]\nprovider: TestProvider\nlocation: cimom_testprovider\n"
         "type: indication\nnamespace: root/nvt\n";
}

class SchedulerTest : public TestHost {
 protected:
  // The default argument is needed because TEST_F constructs its fixture without arguments;
  // derived fixtures pass further namespaces. The scheduler refers to the object manager of the
  // base class, which is constructed before it.
  explicit SchedulerTest(const std::string& namespaces = "")
      : TestHost(testOptions(registrationOf(autostartRegistration(namespaces)))), scheduler(om) {}

  // "time:name" of each run, the name being the job's Name key.
  std::vector<std::string> trace(const std::vector<WorkRun>& runs) const {
    std::vector<std::string> out;
    for (const auto& run : runs) {
      EXPECT_TRUE(run.ok()) << run.message;
      const std::string& text = scheduler.jobs()[run.job].pathText;
      // Skips the six characters of Name=" and later drops the last character, the closing quote:
      // a path ending in Name="worker" gives worker. This needs Name to be the last key of the
      // path.
      const std::string name = text.substr(text.find("Name=\"") + 6);
      // The round is nonzero for runs made by runRounds(), which print as "r2:worker"; runs made
      // by the clock have round 0 and print their time, as in "18:worker".
      out.push_back((run.round ? "r" + std::to_string(run.round) : std::to_string(run.time)) + ":" +
                    name.substr(0, name.size() - 1));
    }
    return out;
  }

  Scheduler scheduler;
};

TEST_F(SchedulerTest, PlansAJobFromTheAutoStartInstance) {
  scheduler.start();
  // The streamed text is evaluated only if the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(scheduler.errors().empty()) << scheduler.errors().front();
  ASSERT_EQ(scheduler.jobs().size(), 1u);
  const WorkerJob& job = scheduler.jobs()[0];
  EXPECT_EQ(job.className, "TST_AutoStart");
  EXPECT_EQ(job.providerName, "TestProvider");
  EXPECT_EQ(job.methodNamespace, "root/test");
  EXPECT_EQ(job.interval, 30u);
  EXPECT_EQ(job.stagger, 18u);
  EXPECT_EQ(job.pathText, kWorker);
}

TEST_F(SchedulerTest, FirstRunAfterTheStaggerThenEveryInterval) {
  // No start() is needed first: the first advance() plans the jobs itself. Seventeen seconds fall
  // one short of the stagger, and the next second reaches it, so a job due exactly at the new time
  // is run.
  EXPECT_THAT(trace(scheduler.advance(17)), ElementsAre());
  EXPECT_THAT(trace(scheduler.advance(1)), ElementsAre("18:worker"));
  EXPECT_EQ(scheduler.now(), 18u);
  EXPECT_THAT(trace(scheduler.advance(29)), ElementsAre());
  EXPECT_THAT(trace(scheduler.advance(1)), ElementsAre("48:worker"));
  // From 48 the clock moves to 109, passing the runs due at 78 and 108. It stops at the full 109
  // and not at the last run, and the next run would be due at 138.
  EXPECT_THAT(trace(scheduler.advance(61)), ElementsAre("78:worker", "108:worker"));
  EXPECT_EQ(scheduler.now(), 109u);
  EXPECT_EQ(counter("WorkCalls"), "uint32 4");
}

TEST_F(SchedulerTest, RunsCallPerformWorkThroughTheMethodMI) {
  // Indications are enabled before the rounds so that the work of each run shows up as one
  // delivered indication, counted below.
  ASSERT_TRUE(om.enableIndications(p(kIndicationClass).get()).ok());
  std::vector<std::string> seen;
  // The callback receives every run as well, and its return value is plain text without a type,
  // "0" and not "uint32 0".
  const auto runs =
      scheduler.runRounds(2, [&](const WorkRun& run) { seen.push_back(run.returnValue); });
  EXPECT_THAT(trace(runs), ElementsAre("r1:worker", "r2:worker"));
  EXPECT_THAT(seen, ElementsAre("0", "0"));
  EXPECT_EQ(scheduler.now(), 0u) << "rounds leave the clock alone";
  ASSERT_EQ(om.indicationCount(), 2u);
  EXPECT_EQ(property(om.indications()[1]->instance.get(), "IndicationIdentifier"), "\"work-2\"");
}

class SeveralJobs : public SchedulerTest {
 protected:
  SeveralJobs() : SchedulerTest("root/fast root/tie") {}
};

TEST_F(SeveralJobs, RunInTimeOrderTiesInRegistrationOrder) {
  // Fast is due at 5, 25 and 45, worker at 18 and 48, tie at 18 and 43; their next times, 65, 78
  // and 68, lie beyond 60. At 18 two jobs are due together, and worker goes first because
  // root/test is registered before root/tie.
  EXPECT_THAT(trace(scheduler.advance(60)), ElementsAre("5:fast", "18:worker", "18:tie", "25:fast",
                                                        "43:tie", "45:fast", "48:worker"));
}

TEST_F(SeveralJobs, RoundsRunInOrderOfStagger) {
  // Rounds ignore the intervals: every job runs once in each round, so fast gets no extra turns
  // for its shorter interval. The staggers 5, 18 and 18 only decide the order.
  EXPECT_THAT(trace(scheduler.runRounds(2)),
              ElementsAre("r1:fast", "r1:worker", "r1:tie", "r2:fast", "r2:worker", "r2:tie"));
}

TEST_F(SeveralJobs, StartBeginsAnew) {
  scheduler.advance(100);
  scheduler.start();
  EXPECT_EQ(scheduler.now(), 0u);
  // Had the old plan survived, the next run of fast would have been reported at 105 instead of 5.
  EXPECT_THAT(trace(scheduler.advance(5)), ElementsAre("5:fast"));
}

TEST(SchedulerOrder, TiesFollowTheRegistration) {
  // The namespaces stand in the reverse order of the other tests, with root/tie first. Both jobs
  // are due at 18, so their intervals, 25 and 30, tell which one ran first.
  ObjectManager om(testOptions(
      registrationOf("[TST_AutoStart]\nprovider: TestProvider\nlocation: cimom_testprovider\n"
                     "type: instance method\nautostart: true\nnamespace: root/tie root/test\n")));
  Scheduler scheduler(om);
  const auto runs = scheduler.advance(18);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(scheduler.jobs()[runs[0].job].stagger, 18u);
  EXPECT_EQ(scheduler.jobs()[runs[0].job].interval, 25u) << "root/tie is registered first";
  EXPECT_EQ(scheduler.jobs()[runs[1].job].interval, 30u);
}

TEST(SchedulerErrors, BadAutoStartInstancesAreSkippedAndReported) {
  // Two sources fail in different ways: root/broken delivers an instance whose interval has the
  // wrong type, and TST_Foreign cannot be enumerated at all. The sound instance of root/test must
  // still become a job, which leaves two errors and one job.
  ObjectManager om(testOptions(
      registrationOf("[TST_AutoStart]\nprovider: TestProvider\nlocation: cimom_testprovider\n"
                     "type: instance method\nautostart: true\nnamespace: root/broken root/test\n"
                     "[TST_Foreign]\nprovider: ForeignProvider\nlocation: cimom_testprovider\n"
                     "type: instance\nautostart: true\nnamespace: root/test\n")));
  Scheduler scheduler(om);
  scheduler.start();
  ASSERT_EQ(scheduler.errors().size(), 2u);
  EXPECT_THAT(
      scheduler.errors()[0],
      HasSubstr("auto-start instance of root/broken:TST_AutoStart has WorkerPollInterval of type "
                "uint32, not uint16"));
  EXPECT_THAT(scheduler.errors()[1],
              HasSubstr("cannot enumerate auto-start class root/test:TST_Foreign"));
  EXPECT_EQ(scheduler.jobs().size(), 1u);
}

TEST_F(SchedulerTest, RealTimeStopsWhenAsked) {
  // With stop set beforehand, the call has to return without advancing the clock. In the second
  // call nobody sets stop, so the limit of one millisecond is what ends it.
  std::atomic<bool> stop{true};
  scheduler.runRealTime(std::chrono::milliseconds(0), stop, {});
  EXPECT_EQ(scheduler.now(), 0u);
  stop = false;
  scheduler.runRealTime(std::chrono::milliseconds(1), stop, {});
  EXPECT_EQ(scheduler.now(), 0u) << "a millisecond is less than a virtual second";
  EXPECT_EQ(counter("WorkCalls"), "uint32 0");
}

}  // namespace
}  // namespace cimom::test
