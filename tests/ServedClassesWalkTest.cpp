// Every class the three libraries serve, walked through the object manager as a
// client would see it: the project's registration and class definitions, the
// built libraries, a sample hardware description. For every registered class in
// each of its namespaces the walk enumerates names and instances, gets every
// instance and asks the four association requests of it; the object manager
// judges every answer against the definitions, so a property the definitions do
// not declare, a wrong type or a missing key fails the walk. Then one
// "PerformWork" round of every library runs with every alert class subscribed
// (the posted status and the alerts pass the same check) and the walk repeats.
#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/HypervisorIdentity.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Scheduler.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using cimom::ObjectManager;

// What one walk saw: every failed request, and the instances of each class.
struct Walk {
  std::vector<std::string> failures;
  std::map<std::string, size_t> instances;  // "NS:CLASS" -> instances enumerated
  size_t associationAnswers = 0;
};

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The first line of `text` that holds `part`, or the empty text.
std::string lineWith(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return std::string();
  const size_t begin = text.rfind('\n', at);
  const size_t from = begin == std::string::npos ? 0 : begin + 1;
  return text.substr(from, text.find('\n', at) - from);
}

// The registration's class definition files, one of them replaced by a copy
// without the line `dropped` (which must be in it once).
class DefinitionsCopy {
 public:
  DefinitionsCopy(const std::string& mofFile, const std::string& dropped)
      : _copy(testing::TempDir() + "walk-" + std::to_string(getpid()) + "-" + mofFile) {
    for (std::string file : cimom::loadRegistration(PROVIDER_REGISTRATION).schemaFiles) {
      if (std::filesystem::path(file).filename() == mofFile) {
        std::string text = readFile(file);
        const size_t at = text.find(dropped);
        EXPECT_NE(at, std::string::npos) << dropped;
        EXPECT_EQ(text.find(dropped, at + 1), std::string::npos) << dropped;
        if (at != std::string::npos) text.erase(at, dropped.size());
        std::ofstream(_copy) << text;
        file = _copy;
      }
      _files.push_back(file);
    }
  }
  ~DefinitionsCopy() { std::remove(_copy.c_str()); }
  DefinitionsCopy(const DefinitionsCopy&) = delete;
  DefinitionsCopy& operator=(const DefinitionsCopy&) = delete;

  const std::vector<std::string>& files() const { return _files; }

 private:
  std::string _copy;
  std::vector<std::string> _files;
};

// The three libraries in an object manager made as cimhost makes it, on one
// hardware description, with a log, a state directory and a host name of the
// test's own.
class ServedClasses {
 public:
  explicit ServedClasses(const std::string& description,
                         const std::vector<std::string>& definitions = {})
      : _dir(testing::TempDir() + "walk-" + std::to_string(getpid()) + "-" +
             std::to_string(++serial())) {
    mkdir(_dir.c_str(), 0700);
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", _dir.c_str(), 1);
    setenv("ZEL_HOSTNAME", "walkhost", 1);
    setenv("ZEL_HARDWARE_DESCRIPTION", description.c_str(), 1);
    cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION, definitions);
    ObjectManager::Options options;
    options.registration = std::move(registration.classes);
    options.schema = registration.schema;
    options.libraryDirs = {PROVIDER_LIBRARY_DIR};
    om = std::make_unique<ObjectManager>(std::move(options));
    cimom::HypervisorIdentity::follow(*om);
  }
  ~ServedClasses() {
    om.reset();
    for (const char* name :
         {"ZEL_HARDWARE_DESCRIPTION", "ZEL_HOSTNAME", "ZEL_STATE_DIR", "ZEL_LOG_FILE"}) {
      unsetenv(name);
    }
    std::remove(logPath().c_str());
    std::error_code ignored;
    std::filesystem::remove_all(_dir, ignored);
  }
  ServedClasses(const ServedClasses&) = delete;
  ServedClasses& operator=(const ServedClasses&) = delete;

  // Walks every registered instance class, or only `onlyClass` when given.
  Walk walk(const std::string& onlyClass = std::string()) {
    Walk walk;
    for (const cimom::RegisteredClass& reg : om->registration()) {
      if (!reg.serves(cimom::MIType::Instance)) continue;
      if (!onlyClass.empty() && reg.className != onlyClass) continue;
      for (const std::string& ns : reg.namespaces) walkClass(ns + ":" + reg.className, &walk);
    }
    return walk;
  }

  // The number of (namespace, class) pairs registered for instances.
  size_t instanceClasses() const {
    size_t count = 0;
    for (const cimom::RegisteredClass& reg : om->registration()) {
      if (reg.serves(cimom::MIType::Instance)) count += reg.namespaces.size();
    }
    return count;
  }

  // As a CIMOM does when a client subscribes to every alert class.
  std::vector<std::string> subscribeAll() {
    std::vector<std::string> failures;
    for (const cimom::RegisteredClass& reg : om->registration()) {
      if (!reg.serves(cimom::MIType::Indication)) continue;
      for (const std::string& ns : reg.namespaces) {
        const std::string what = ns + ":" + reg.className;
        const cimom::PathPtr cls = path(what);
        const std::string query = "SELECT * FROM " + reg.className;
        expectOk(what + " authorizeFilter", om->authorizeFilter(cls.get(), query, "walk"),
                 &failures);
        expectOk(what + " activateFilter", om->activateFilter(cls.get(), query, true), &failures);
        expectOk(what + " enableIndications", om->enableIndications(cls.get()), &failures);
      }
    }
    return failures;
  }

  // One "PerformWork" round of every library; the failed runs.
  std::vector<std::string> workRound() {
    cimom::Scheduler scheduler(*om);
    scheduler.start();
    std::vector<std::string> failures = scheduler.errors();
    const std::vector<cimom::WorkRun> runs = scheduler.runRounds(1);
    if (runs.size() != kLibraries) failures.push_back(std::to_string(runs.size()) + " runs");
    for (const cimom::WorkRun& run : runs) {
      const std::string job = scheduler.jobs()[run.job].pathText;
      if (!run.ok()) failures.push_back(job + ": " + run.message);
      if (run.returnValue != "0") failures.push_back(job + " returned " + run.returnValue);
    }
    return failures;
  }

  // The indication classes delivered so far.
  std::set<std::string> indicationClasses() const {
    std::set<std::string> classes;
    cimom::CallScope scope;
    for (const auto& indication : om->indications()) {
      const CMPIObjectPath* op =
          indication->instance->ft->getObjectPath(indication->instance.get(), nullptr);
      classes.insert(indication->ns + ":" + cimom::cmpiText(op->ft->getClassName(op, nullptr)));
    }
    return classes;
  }

  // The computer system's instance as MOF.
  std::string computerSystem() {
    const cimom::Reply reply = om->enumerateInstances(path("root/nvt:ZEL_ComputerSystem").get());
    EXPECT_TRUE(reply.ok()) << reply.message;
    if (reply.instances().size() != 1) return std::string();
    return cimom::formatInstance(reply.instances()[0]);
  }

  std::string logText() const { return readFile(logPath()); }

  std::unique_ptr<ObjectManager> om;

 private:
  static constexpr size_t kLibraries = 3;

  cimom::PathPtr path(const std::string& text) const {
    return cimom::PathPtr(cimom::parseObjectPath(om->broker(), text, true));
  }

  static bool expectOk(const std::string& what, const cimom::Reply& reply,
                       std::vector<std::string>* failures) {
    if (!reply.ok()) failures->push_back(what + ": " + reply.message);
    return reply.ok();
  }

  void walkClass(const std::string& classPath, Walk* walk) {
    const cimom::PathPtr cls = path(classPath);
    const cimom::Reply names = om->enumerateInstanceNames(cls.get());
    const cimom::Reply instances = om->enumerateInstances(cls.get());
    if (!expectOk(classPath + " names", names, &walk->failures) ||
        !expectOk(classPath + " instances", instances, &walk->failures)) {
      return;
    }
    walk->instances[classPath] = instances.instances().size();
    if (names.paths().size() != instances.instances().size()) {
      walk->failures.push_back(classPath + ": " + std::to_string(names.paths().size()) +
                               " names, " + std::to_string(instances.instances().size()) +
                               " instances");
    }
    for (const CMPIObjectPath* op : names.paths()) walkInstance(op, walk);
  }

  void walkInstance(const CMPIObjectPath* op, Walk* walk) {
    std::string text;
    {
      cimom::CallScope scope;
      text = cimom::formatObjectPath(op);
    }
    const cimom::Reply got = om->getInstance(op);
    if (expectOk(text + " get", got, &walk->failures) && got.instances().size() != 1) {
      walk->failures.push_back(text + " get: " + std::to_string(got.instances().size()) +
                               " instances");
    }
    const std::pair<const char*, cimom::Reply> replies[] = {
        {" associator names", om->associatorNames(op)},
        {" associators", om->associators(op)},
        {" reference names", om->referenceNames(op)},
        {" references", om->references(op)}};
    for (const auto& reply : replies) {
      if (!expectOk(text + reply.first, reply.second, &walk->failures)) continue;
      walk->associationAnswers += reply.second.paths().size() + reply.second.instances().size();
    }
  }

  static int& serial() {
    static int n = 0;
    return n;
  }
  std::string logPath() const { return _dir + ".log"; }

  std::string _dir;
};

std::string sample(const char* file) {
  return std::string(HARDWARE_SAMPLES_DIR) + "/" + file;
}

// A run: the description at load, then the one in force at each work round, and
// the alert classes the rounds must have sent (each library alerts at its first
// round with indications enabled, at least its heartbeat).
struct WalkRun {
  const char* name;
  std::vector<const char*> rounds;
  std::vector<const char*> alerts;
};

// Names the run in test output.
void PrintTo(const WalkRun& run, std::ostream* out) {
  *out << run.name;
}

const char* const kEveryLibraryAlerts[] = {"root/nvt:ZEL_VeloraArrayIndication",
                                           "root/nvt:ZEL_BaseServerIndication",
                                           "root/nvt:ZEL_MPIndication"};

// The storage alerts the samples raise; the controller-board and enclosure
// temperature alerts they never raise are judged by the senders' own tests
// (storage/alerts/tests), whose object manager checks against the same
// definitions.
const WalkRun kRuns[] = {
    {"Sample",
     {"sample-server.json"},
     {"root/nvt:ZEL_VeloraArrayDiskDriveIndication",
      "root/nvt:ZEL_VeloraArrayStorageVolumeIndication"}},
    {"Faults",
     {"sample-server-faults.json"},
     {"root/nvt:ZEL_VeloraArrayDiskDriveIndication",
      "root/nvt:ZEL_VeloraArrayStorageVolumeIndication"}},
    // The sample, then the same server with a failed disk and a fan fault.
    {"SampleTurningFaulty",
     {"sample-server.json", "sample-server-faults.json"},
     {"root/nvt:ZEL_VeloraArrayDiskDriveIndication",
      "root/nvt:ZEL_VeloraArrayStorageVolumeIndication",
      "root/nvt:ZEL_VeloraArrayStorageEnclosureIndication"}},
};

class ServedClassesWalkTest : public testing::TestWithParam<WalkRun> {};

TEST_P(ServedClassesWalkTest, EveryAnswerFitsTheDefinitionsBeforeAndAfterEachWorkRound) {
  const WalkRun& run = GetParam();
  ServedClasses served(sample(run.rounds.front()));
  const Walk before = served.walk();
  EXPECT_TRUE(before.failures.empty()) << joined(before.failures);
  // The samples give every registered class instances, so the walk judges an
  // answer of each.
  std::vector<std::string> unserved;
  for (const auto& each : before.instances) {
    if (each.second == 0) unserved.push_back(each.first);
  }
  EXPECT_TRUE(unserved.empty()) << joined(unserved);
  EXPECT_EQ(before.instances.size(), served.instanceClasses());
  EXPECT_GT(before.associationAnswers, 0u);

  const std::vector<std::string> subscribed = served.subscribeAll();
  EXPECT_TRUE(subscribed.empty()) << joined(subscribed);
  for (const char* description : run.rounds) {
    SCOPED_TRACE(description);
    setenv("ZEL_HARDWARE_DESCRIPTION", sample(description).c_str(), 1);
    const std::vector<std::string> worked = served.workRound();
    EXPECT_TRUE(worked.empty()) << joined(worked);
    const Walk after = served.walk();
    EXPECT_TRUE(after.failures.empty()) << joined(after.failures);
    EXPECT_EQ(after.instances.size(), before.instances.size());
  }

  // These alerts were delivered, so they passed the check; one refused would
  // be logged by its sender with the object manager's "schema check" message.
  const std::set<std::string> alerted = served.indicationClasses();
  for (const char* cls : kEveryLibraryAlerts) EXPECT_EQ(alerted.count(cls), 1u) << cls;
  for (const char* cls : run.alerts) EXPECT_EQ(alerted.count(cls), 1u) << cls;
  // The storage and management-processor libraries posted their status.
  const std::string host = served.computerSystem();
  for (const char* posted : {"\"ZEL_VLStorageSpecificCollection\"", "\"ZEL_MPCollection\""}) {
    EXPECT_NE(host.find(posted), std::string::npos) << host;
  }
  EXPECT_EQ(lineWith(served.logText(), "schema check"), "");
}

INSTANTIATE_TEST_SUITE_P(Samples, ServedClassesWalkTest, testing::ValuesIn(kRuns),
                         [](const testing::TestParamInfo<WalkRun>& info) {
                           return std::string(info.param.name);
                         });

// The walk fails when a class answers with a property its definition lacks:
// here a view in "root/cimv2" and a class of the management processor.
TEST(ServedClassesWalkFaultTest, APropertyMissingFromTheDefinitionsFailsTheWalk) {
  const struct {
    const char* file;
    const char* dropped;
    const char* className;
    const char* failure;
  } cases[] = {
      {"CIM_Base.mof", "    uint16 BatteryStatus;\n", "KXVC_VLBattery",
       "schema check: property BatteryStatus of KXVC_VLBattery is not declared"},
      {"ZELMPLite.mof", "    uint16 NICCondition[];\n", "ZEL_ManagementProcessor",
       "schema check: property NICCondition of ZEL_ManagementProcessor is not declared"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dropped);
    const DefinitionsCopy definitions(c.file, c.dropped);
    ServedClasses served(sample("sample-server.json"), definitions.files());
    const std::string failures = joined(served.walk(c.className).failures);
    EXPECT_NE(failures.find(c.failure), std::string::npos) << failures;
  }
}

// An alert with a property its definition lacks is refused: the library logs
// the refusal, and the alert never reaches a subscriber.
TEST(ServedClassesWalkFaultTest, AnAlertPropertyMissingFromTheDefinitionsIsRefused) {
  const DefinitionsCopy definitions("ZELMPLite.mof", "    string Summary;\n");
  ServedClasses served(sample("sample-server.json"), definitions.files());
  EXPECT_TRUE(served.subscribeAll().empty());
  EXPECT_TRUE(served.workRound().empty());
  EXPECT_EQ(served.indicationClasses().count("root/nvt:ZEL_MPIndication"), 0u);
  EXPECT_EQ(served.indicationClasses().count("root/nvt:ZEL_BaseServerIndication"), 1u);
  EXPECT_NE(lineWith(served.logText(),
                     "indication send failure: CMPI_RC_ERR_NO_SUCH_PROPERTY (12): schema check: "
                     "property Summary of ZEL_MPIndication is not declared"),
            "");
}

}  // namespace
