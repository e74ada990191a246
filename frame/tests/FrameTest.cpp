// The provider frame through a real load: the test object manager dlopens the
// frame's test library and calls its four factory entry points.
#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using cimom::ObjectManager;

// The log file of one test: ZEL_LOG_FILE points at it while the test runs.
class LogFile {
 public:
  // The process id keeps test processes running side by side apart. Tests within one process reuse
  // the same path, so a leftover file is removed before the variable is set.
  LogFile() : _path(testing::TempDir() + "frame-test-" + std::to_string(getpid()) + ".log") {
    std::remove(_path.c_str());
    setenv("ZEL_LOG_FILE", _path.c_str(), 1);
  }
  ~LogFile() {
    unsetenv("ZEL_LOG_FILE");
    std::remove(_path.c_str());
  }
  // Reads the file afresh on each call. A file that was never created gives an empty string, which
  // the foreign-name test relies on.
  std::string text() const {
    std::ifstream in(_path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

 private:
  std::string _path;
};

// Hooks the test library exports beside the four entry points.
struct Hooks {
  // RTLD_NOLOAD gives a handle only if the library is already in memory, so the hooks look at the
  // copy the object manager loaded. Create a Hooks after the first request; before it the handle
  // may be null.
  void* handle = dlopen(FRAME_TEST_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
  unsigned constructions() const {
    return reinterpret_cast<unsigned (*)()>(dlsym(handle, "zelFrameTestConstructions"))();
  }
  // The tests expect -1 for a name that has no registered chain.
  int refcount(const char* name) const {
    return reinterpret_cast<int (*)(const char*)>(dlsym(handle, "zelFrameTestRefcount"))(name);
  }
  int hasPerfmon(const char* name) const {
    return reinterpret_cast<int (*)(const char*)>(dlsym(handle, "zelFrameTestHasPerfmon"))(name);
  }
  ~Hooks() {
    // A successful dlopen adds a reference even with RTLD_NOLOAD, so it has to be given back or
    // the library could not be unmapped.
    if (handle != nullptr) dlclose(handle);
  }
};

// The test library's registration, or only the stanza of one class of it.
ObjectManager::Options options(const std::string& onlyClass = std::string()) {
  ObjectManager::Options o;
  cimom::Registration registration = cimom::loadRegistration(FRAME_TEST_REGISTRATION);
  for (const cimom::RegisteredClass& c : registration.classes) {
    // An empty name keeps all classes of the registration.
    if (onlyClass.empty() || c.className == onlyClass) o.registration.push_back(c);
  }
  o.schema = registration.schema;
  o.libraryDirs = {PROVIDER_LIBRARY_DIR};
  return o;
}

class FrameTest : public testing::Test {
 protected:
  explicit FrameTest(const std::string& onlyClass = std::string()) : om(options(onlyClass)) {}
  // Clears the variable also when a test ends before its own unsetenv, so the next test does not
  // inherit a throwing constructor.
  ~FrameTest() override { unsetenv("ZEL_FRAME_TEST_THROW"); }

  cimom::PathPtr path(const std::string& text) {
    return cimom::PathPtr(cimom::parseObjectPath(om.broker(), text, true));
  }
  cimom::Reply enumerate(const std::string& className) {
    return om.enumerateInstances(path("root/test:" + className).get());
  }
  // Asks for all four tables through the registered class.
  void fetchAllTables(const std::string& className) {
    cimom::PathPtr cls = path("root/test:" + className);
    // One request per interface: instance, association, method, indication. The replies are
    // ignored because only the fetching of the tables matters, so the key "x" need not exist.
    om.enumerateInstanceNames(cls.get());
    om.associatorNames(path("root/test:" + className + ".Name=\"x\"").get());
    om.invokeMethod(path("root/test:" + className + ".Name=\"x\"").get(), "PerformWork");
    om.enableIndications(cls.get());
  }

  // Must stay before om: the log path is then set before the object manager exists, and the
  // manager is destroyed before the file is removed.
  LogFile log;
  ObjectManager om;
};

TEST_F(FrameTest, AllFourTablesShareOneProviderCountedOncePerHandOut) {
  fetchAllTables("ZEL_AutoStartFrameTest");
  Hooks hooks;
  ASSERT_NE(hooks.handle, nullptr);
  EXPECT_EQ(hooks.constructions(), 1u);
  // Four tables were handed out and getProvider counts one reference for each, while only the
  // first call constructed a provider.
  EXPECT_EQ(hooks.refcount("ZELFrameTest"), 4);
}

// Only the class registered under a name the library does not serve.
class ForeignNameTest : public FrameTest {
 protected:
  ForeignNameTest() : FrameTest("TST_FrameForeign") {}
};

TEST_F(ForeignNameTest, EveryEntryPointGivesNullAndNothingIsBuiltOrLogged) {
  fetchAllTables("TST_FrameForeign");
  // No library counts as loaded here, yet the handle below must not be null: the code is still
  // mapped and its hooks can be called.
  EXPECT_EQ(om.loaded().size(), 0u);
  Hooks hooks;
  ASSERT_NE(hooks.handle, nullptr);
  EXPECT_EQ(hooks.constructions(), 0u);
  EXPECT_EQ(hooks.refcount("ZELVeloraArray"), -1);
  // createProvider compares the name before it builds the factory logger or any decorator, so
  // nothing has written a line.
  EXPECT_EQ(log.text(), "");
}

TEST_F(FrameTest, ConcurrentFirstCallsBuildOneProvider) {
  const cimom::PathPtr cls = path("root/test:ZEL_AutoStartFrameTest");
  const cimom::PathPtr instance = path("root/test:ZEL_AutoStartFrameTest.Name=\"x\"");
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    // The threads use cls and instance by reference, so both must live until the joins below.
    threads.emplace_back([&] {
      om.enumerateInstanceNames(cls.get());
      om.invokeMethod(instance.get(), "PerformWork");
    });
  }
  for (std::thread& thread : threads) thread.join();
  Hooks hooks;
  EXPECT_EQ(hooks.constructions(), 1u);
  // Eight threads make sixteen requests but need only two tables, instance and method. The count
  // of 2 shows that each table was fetched once and kept, whichever thread came first.
  EXPECT_EQ(hooks.refcount("ZELFrameTest"), 2);
}

TEST_F(FrameTest, NameCheckIgnoresCaseButTheRegistryKeepsTheExactName) {
  EXPECT_TRUE(enumerate("TST_FrameLower").ok());
  EXPECT_TRUE(enumerate("ZEL_AutoStartFrameTest").ok());
  Hooks hooks;
  // CmpiName accepts both spellings as the library's name, but the registry compares std::string
  // keys exactly. Each spelling therefore gets its own chain, with one reference for its instance
  // table.
  EXPECT_EQ(hooks.constructions(), 2u);
  EXPECT_EQ(hooks.refcount("zelframetest"), 1);
  EXPECT_EQ(hooks.refcount("ZELFrameTest"), 1);
}

struct ThrowCase {
  const char* kind;
  const char* message;
};

class FrameThrowTest : public FrameTest, public testing::WithParamInterface<ThrowCase> {};

TEST_P(FrameThrowTest, ThrowingConstructorIsLoggedAndTheNextCallBuildsAgain) {
  // Has to be set before the first request, since that request is what runs the constructor.
  setenv("ZEL_FRAME_TEST_THROW", GetParam().kind, 1);
  const cimom::Reply failed = enumerate("ZEL_AutoStartFrameTest");
  EXPECT_FALSE(failed.ok());
  EXPECT_NE(log.text().find(GetParam().message), std::string::npos) << log.text();
  {
    Hooks hooks;
    // The exception leaves getProvider before the registry entry is written, so neither a
    // construction nor a name is recorded, and the next call starts from nothing.
    EXPECT_EQ(hooks.constructions(), 0u);
    EXPECT_EQ(hooks.refcount("ZELFrameTest"), -1);
  }
  unsetenv("ZEL_FRAME_TEST_THROW");
  EXPECT_TRUE(enumerate("ZEL_AutoStartFrameTest").ok());
  Hooks hooks;
  EXPECT_EQ(hooks.constructions(), 1u);
}

// One case for each catch clause of createMI. The texts begin with the instance entry point
// because enumerating instances asks for that table.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FrameThrowTest,
    testing::Values(
        ThrowCase{"status",
                  "_Generic_Create_InstanceMI: ZELFrameTest constructor threw CmpiStatus "
                  "exception: CMPI_RC_ERROR_SYSTEM (100): no hardware"},
        ThrowCase{"std",
                  "_Generic_Create_InstanceMI: ZELFrameTest constructor threw std::exception: "
                  "out of luck"},
        ThrowCase{"unknown",
                  "_Generic_Create_InstanceMI: ZELFrameTest constructor threw unknown "
                  "exception"}));

TEST_F(FrameTest, AutoStartInstanceIsServedByTheDecorator) {
  // AutoStartInstance reads the host name while the chain is being built, so the variable must be
  // set before the first request; it can go once the reply is there.
  setenv("ZEL_HOSTNAME", "frame-host", 1);
  const cimom::Reply reply = enumerate("ZEL_AutoStartFrameTest");
  unsetenv("ZEL_HOSTNAME");
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::string mof = cimom::formatInstance(reply.instances()[0]);
  EXPECT_NE(mof.find("ProviderName = \"ZELFrameTest\""), std::string::npos) << mof;
  EXPECT_NE(mof.find("WorkerPollIntervalStagger = 7"), std::string::npos) << mof;
  EXPECT_NE(mof.find("ProviderStartedHostname = \"frame-host\""), std::string::npos) << mof;
}

TEST_F(FrameTest, PerformanceMonitorSitsInTheChainOnlyWhenEnabled) {
  // The chain's shape is fixed when it is built. The first spelling is built with the monitor on;
  // the second gets its own chain after the variable is gone, so one library holds both kinds at
  // once.
  setenv("ZEL_PERFMON", "on", 1);
  EXPECT_TRUE(enumerate("TST_FrameLower").ok());
  unsetenv("ZEL_PERFMON");
  EXPECT_TRUE(enumerate("ZEL_AutoStartFrameTest").ok());
  Hooks hooks;
  EXPECT_EQ(hooks.hasPerfmon("zelframetest"), 1);
  EXPECT_EQ(hooks.hasPerfmon("ZELFrameTest"), 0);
}

TEST_F(FrameTest, UnloadDestroysTheProviderAndAReloadBuildsANewOne) {
  EXPECT_TRUE(enumerate("ZEL_AutoStartFrameTest").ok());
  // No Hooks may be alive here: its open handle would keep the library mapped, and the counter
  // would survive the unload.
  om.unload();
  // AutoStartInstance logs this text in its destructor, so finding it shows that the chain was
  // torn down.
  EXPECT_NE(log.text().find("dxtor()"), std::string::npos) << log.text();
  EXPECT_TRUE(enumerate("ZEL_AutoStartFrameTest").ok());
  Hooks hooks;
  // The count is 1 and not 2 because the reloaded library starts with fresh static data.
  EXPECT_EQ(hooks.constructions(), 1u);
}

}  // namespace
