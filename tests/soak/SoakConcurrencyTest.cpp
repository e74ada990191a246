// The three provider libraries under load for a while, through the real road: sixteen
// client threads send every kind of request to every registered class while the
// periodic work runs round after round, each round on a hardware description that
// differs from the one before. Every answer is checked against the class definitions
// by the object manager. Afterwards the model must be what a new process finds on the
// same final description and a copy of the state the libraries kept: nothing lost,
// nothing stale, nothing extra, but for what ModelSnapshot's two tables name (properties
// whose value depends on history, and the target side of disk paths, kept by design).
// What leaked is left to AddressSanitizer's leak checker at exit, in both processes.
//
// ZEL_SOAK_SECONDS sets how long the load runs (default 5 seconds).
#include "FreshProcess.h"
#include "ModelSnapshot.h"
#include "RequestLoad.h"
#include "SoakDescriptions.h"
#include "SoakHost.h"

#include "cimom/Broker.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kClients = 16;
constexpr double kDefaultSeconds = 5;
const char* const kSecondsVariable = "ZEL_SOAK_SECONDS";
const char* const kHostName = "soakhost";
constexpr std::size_t kShownLines = 40;
// What the member filter is left at before the last round: not its default, so that the
// new process shows it only when the library kept it.
constexpr bool kFinalIncluded = false;
// The least rest between two rounds under load; after a longer round, half its time.
constexpr std::chrono::milliseconds kLeastRest(20);
// A log line an indication the object manager refused leaves behind.
const char* const kRefusedIndication = "indication send failure";

// The load's duration: ZEL_SOAK_SECONDS, else the default; 0 when the value is not a
// positive number.
double soakSeconds() {
  const char* value = std::getenv(kSecondsVariable);
  if (value == nullptr || *value == '\0') return kDefaultSeconds;
  char* end = nullptr;
  const double seconds = std::strtod(value, &end);
  return *end == '\0' && seconds > 0 ? seconds : 0;
}

// Time since construction.
class Stopwatch {
 public:
  std::chrono::steady_clock::duration elapsed() const {
    return std::chrono::steady_clock::now() - _start;
  }
  double seconds() const { return std::chrono::duration<double>(elapsed()).count(); }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

std::string shown(const std::vector<std::string>& lines) {
  std::ostringstream text;
  for (std::size_t i = 0; i < lines.size() && i < kShownLines; ++i) text << "\n  " << lines[i];
  if (lines.size() > kShownLines) text << "\n  ... " << lines.size() - kShownLines << " more";
  return text.str();
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// Sets the member filter of every processor's membership to `included`.
std::vector<std::string> setMemberFilter(cimom::ObjectManager& om, bool included) {
  std::vector<std::string> failed;
  cimom::CallScope scope;
  const CMPIBroker* mb = om.broker();
  const CMPIObjectPath* cls =
      mb->eft->newObjectPath(mb, "root/nvt", "ZEL_MPMemberOfCollection", nullptr);
  const cimom::Reply members = om.enumerateInstanceNames(cls);
  if (!members.ok() || members.paths().empty()) {
    failed.push_back("no memberships: " + cimom::statusText(members.rc, members.message));
  }
  for (const CMPIObjectPath* op : members.paths()) {
    CMPIInstance* instance = mb->eft->newInstance(mb, op, nullptr);
    CMPIValue value;
    value.boolean = included ? 1 : 0;
    instance->ft->setProperty(instance, "Included", &value, CMPI_boolean);
    const cimom::Reply reply =
        om.modifyInstance(op, instance, std::vector<std::string>{"Included"});
    if (!reply.ok()) {
      failed.push_back("modifyInstance " + cimom::formatObjectPath(op) + ": " +
                       cimom::statusText(reply.rc, reply.message));
    }
  }
  return failed;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SoakConcurrencyTest : public testing::Test {
 protected:
  SoakConcurrencyTest() : _dir(testing::TempDir() + "soak-" + std::to_string(getpid())) {
    fs::remove_all(_dir);
    fs::create_directories(stateDir());
    setenv("ZEL_HARDWARE_DESCRIPTION", descriptionPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", stateDir().c_str(), 1);
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_HOSTNAME", kHostName, 1);
  }
  ~SoakConcurrencyTest() override {
    unsetenv("ZEL_HARDWARE_DESCRIPTION");
    unsetenv("ZEL_STATE_DIR");
    unsetenv("ZEL_LOG_FILE");
    unsetenv("ZEL_HOSTNAME");
    std::error_code ignored;
    fs::remove_all(_dir, ignored);
  }

  std::string descriptionPath() const { return _dir + "/hardware.json"; }
  std::string stateDir() const { return _dir + "/state"; }
  std::string logPath() const { return _dir + "/soak.log"; }
  std::string freshStateDir() const { return _dir + "/fresh-state"; }
  std::string freshLogPath() const { return _dir + "/fresh.log"; }
  std::string freshModelPath() const { return _dir + "/fresh-model.txt"; }
  // Where a model is kept when the two differ (beside the work directory, which goes).
  std::string keptModelPath(const std::string& which) const {
    return _dir + "-" + which + "-model.txt";
  }

 private:
  std::string _dir;
};

TEST_F(SoakConcurrencyTest, ClientsAndChangingHardwareLeaveTheModelANewProcessFinds) {
  const double seconds = soakSeconds();
  ASSERT_GT(seconds, 0) << kSecondsVariable << " must be a positive number of seconds";
  const SoakDescriptions descriptions(SOAK_SAMPLE_DESCRIPTION);
  const std::vector<SoakDescriptions::Variant>& cycle = descriptions.cycle();
  SoakDescriptions::write(descriptions.sample(), descriptionPath());

  std::vector<std::string> workFailures;
  unsigned rounds = 0;
  RequestLoad::Tally tally;
  std::vector<std::string> unanswered;
  ModelSnapshot soaked;
  Stopwatch clock;
  {
    SoakHost host;
    append(workFailures, host.subscribeAll());
    append(workFailures, host.runRound());
    RequestLoad load(host.om(), host.schema(), kClients);
    load.start();
    const Stopwatch loadClock;
    // Every variant at least once, however slow the build; rests between rounds let the
    // clients in, as a library's lock keeps them out while its work runs.
    while (loadClock.seconds() < seconds || rounds < cycle.size()) {
      const SoakDescriptions::Variant& variant = cycle[rounds++ % cycle.size()];
      SoakDescriptions::write(variant, descriptionPath());
      const Stopwatch roundClock;
      for (const std::string& failure : host.runRound()) {
        workFailures.push_back(variant.name + ": " + failure);
      }
      std::this_thread::sleep_for(
          std::max<std::chrono::steady_clock::duration>(kLeastRest, roundClock.elapsed() / 2));
    }
    // The change to the final description still happens under load.
    SoakDescriptions::write(descriptions.final(), descriptionPath());
    append(workFailures, host.runRound());
    load.stop();
    load.completeCoverage();
    tally = load.tally();
    unanswered = load.unanswered();
    std::cout << "soak: " << loadClock.seconds() << " s of load, " << rounds + 1 << " rounds, "
              << tally.requests << " requests from " << kClients << " clients\n";

    append(workFailures, setMemberFilter(host.om(), kFinalIncluded));
    append(workFailures, host.runRound());
    soaked = ModelSnapshot::take(host.om(), host.schema());
  }
  std::cout << "soak: " << clock.seconds() << " s to the final model (" << soaked.lines().size()
            << " lines)\n";

  EXPECT_TRUE(workFailures.empty()) << "periodic work failed:" << shown(workFailures);
  EXPECT_EQ(tally.problemCount, 0u) << "failed requests:" << shown(tally.problems);
  EXPECT_TRUE(unanswered.empty()) << "never answered:" << shown(unanswered);
  EXPECT_TRUE(soaked.failures().empty()) << "the final model:" << shown(soaked.failures());
  EXPECT_EQ(fileText(logPath()).find(kRefusedIndication), std::string::npos)
      << "an indication was refused; see the log";

  // A new process on the same description and the state the libraries kept.
  fs::copy(stateDir(), freshStateDir(), fs::copy_options::recursive);
  const FreshProcess::Result fresh = FreshProcess::spawn(
      freshModelPath(), {{"ZEL_STATE_DIR", freshStateDir()}, {"ZEL_LOG_FILE", freshLogPath()}});
  ASSERT_TRUE(fresh.exitedCleanly) << "the new process ended with " << fresh.status;
  ASSERT_GT(fresh.snapshot.lines().size(), 0u);
  EXPECT_TRUE(fresh.snapshot.failures().empty()) << shown(fresh.snapshot.failures());
  std::cout << "soak: " << clock.seconds() << " s with the new process's model\n";
  const ModelSnapshot::Comparison comparison = soaked.compare(fresh.snapshot);
  const std::vector<std::string>& lost = comparison.lost;
  const std::vector<std::string>& stale = comparison.stale;
  std::cout << "soak: " << comparison.kept
            << " model lines beyond the fresh model's, of target paths kept by design\n";
  if (!lost.empty() || !stale.empty()) {
    soaked.write(keptModelPath("soaked"));
    fresh.snapshot.write(keptModelPath("fresh"));
    ADD_FAILURE() << "the models differ; both are kept: " << keptModelPath("soaked") << ", "
                  << keptModelPath("fresh");
  }
  EXPECT_TRUE(lost.empty()) << "lost (the new process has them, the soaked one not):"
                            << shown(lost);
  EXPECT_TRUE(stale.empty()) << "stale or extra (the soaked process has them, the new one not):"
                             << shown(stale);
}

}  // namespace
}  // namespace soak
