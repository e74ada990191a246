// The three provider libraries through a real load: the test object manager
// reads the project's registration file, dlopens each library and drives it
// through its four factory entry points and CMPI function tables.
#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/ObjectManager.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using cimom::ObjectManager;

// Removes a test's scratch directory and everything the libraries wrote in it.
void removeAll(const std::string& dir) {
  // The overload with an error code does not throw, so a missing directory is harmless and the
  // call can be made from a fixture's destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search moves on by one character, so overlapping hits count too: "aa" occurs twice in
  // "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// What differs between the libraries in the tests below. The stagger is kept as text because it is
// pasted into the expected instance text.
struct Library {
  const char* providerName;
  const char* autoStartClass;
  const char* stagger;
};

const Library kLibraries[] = {
    {"ZELVeloraArray", "ZEL_AutoStartVeloraArray", "18"},
    {"ZELBaseServer", "ZEL_AutoStartBaseServer", "0"},
    {"ZELMPLite", "ZEL_AutoStartMP", "30"},
};

// Every TEST_P below runs once for each entry of kLibraries, with a fresh object manager each
// time.
class ProviderLibraryTest : public testing::TestWithParam<Library> {
 protected:
  // Members are initialized before this body runs, so `om` already exists here. The variables
  // still come in time, because a library is loaded only at the first request, which the test body
  // makes.
  ProviderLibraryTest() {
    setenv("ZEL_LOG_FILE", logPath().c_str(), 1);
    setenv("ZEL_STATE_DIR", stateDir().c_str(), 1);
    setenv("ZEL_HOSTNAME", "host-one", 1);
  }
  ~ProviderLibraryTest() override {
    unsetenv("ZEL_LOG_FILE");
    unsetenv("ZEL_STATE_DIR");
    unsetenv("ZEL_HOSTNAME");
    std::remove(logPath().c_str());
    removeAll(stateDir());
  }

  // Built from the process id alone, so repeated calls name the same file within one process while
  // parallel processes stay apart.
  static std::string logPath() {
    return testing::TempDir() + "providers-test-" + std::to_string(getpid()) + ".log";
  }
  static std::string stateDir() {
    const std::string dir = testing::TempDir() + "providers-state-" + std::to_string(getpid());
    // The result is ignored on purpose of reuse: once the directory exists, mkdir fails and the
    // function still returns the right path.
    mkdir(dir.c_str(), 0700);
    return dir;
  }
  static std::string logText() {
    std::ifstream in(logPath());
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
  }

  // Static because it is called from the initializer of `om`, before the fixture is fully
  // constructed.
  static ObjectManager::Options options() {
    cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
    ObjectManager::Options o;
    o.registration = std::move(registration.classes);
    o.schema = registration.schema;
    o.libraryDirs = {PROVIDER_LIBRARY_DIR};
    return o;
  }
  // The caller owns the returned path. Where a test writes path(...).get() inside a request, the
  // temporary lives until the end of that full expression, so the pointer stays valid during the
  // call.
  cimom::PathPtr path(const std::string& text) {
    return cimom::PathPtr(cimom::parseObjectPath(om.broker(), text, true));
  }
  // For the last library this gives root/nvt:ZEL_AutoStartMP.ProviderName="ZELMPLite".
  std::string autoStartPath() const {
    return std::string("root/nvt:") + GetParam().autoStartClass + ".ProviderName=\"" +
           GetParam().providerName + "\"";
  }

  ObjectManager om{options()};
};

// The instance is compared as one text, so an extra, missing or reordered property fails the test
// just as a wrong value does.
TEST_P(ProviderLibraryTest, AutoStartInstancePublishesThePeriodicWork) {
  const cimom::Reply reply =
      om.enumerateInstances(path(std::string("root/nvt:") + GetParam().autoStartClass).get());
  ASSERT_TRUE(reply.ok()) << reply.message;
  // Fatal, because the code below reads element 0.
  ASSERT_EQ(reply.instances().size(), 1u);
  const std::string expected = std::string("instance of ") + GetParam().autoStartClass +
                               "\n{\n    ProviderName = \"" + GetParam().providerName +
                               "\";\n    WorkerMethodNameSpace = \"root/nvt\";\n"
                               "    WorkerPollInterval = 30;\n    WorkerPollIntervalStagger = " +
                               GetParam().stagger +
                               ";\n    ProviderStartedHostname = \"host-one\";\n};\n";
  EXPECT_EQ(cimom::formatInstance(reply.instances()[0]), expected);
}

TEST_P(ProviderLibraryTest, PathFollowsTheHostNameButTheStartedHostDoesNot) {
  const cimom::PathPtr cls = path(std::string("root/nvt:") + GetParam().autoStartClass);
  // This first request loads the library while the host name is still host-one. Without it the
  // provider would start under host-two, and the two names could not be told apart.
  ASSERT_TRUE(om.enumerateInstanceNames(cls.get()).ok());
  // From here on, a name read at request time gives host-two and one kept since the start gives
  // host-one.
  setenv("ZEL_HOSTNAME", "host-two", 1);
  const cimom::Reply names = om.enumerateInstanceNames(cls.get());
  const cimom::Reply instances = om.enumerateInstances(cls.get());
  ASSERT_EQ(names.paths().size(), 1u);
  ASSERT_EQ(instances.instances().size(), 1u);
  cimom::CallScope scope;
  CMPIStatus rc = {CMPI_RC_OK, nullptr};
  const CMPIString* host = names.paths()[0]->ft->getHostname(names.paths()[0], &rc);
  EXPECT_EQ(cimom::cmpiText(host), "host-two");
  // The formatted path does not contain the host, which is why the host is read separately above.
  EXPECT_EQ(cimom::formatObjectPath(names.paths()[0]), autoStartPath());
  EXPECT_NE(cimom::formatInstance(instances.instances()[0])
                .find("ProviderStartedHostname = \"host-one\""),
            std::string::npos);
}

// The class exists and the library serves it; only the key value matches no instance.
TEST_P(ProviderLibraryTest, GetOfAPathNotHeldIsNotFound) {
  const cimom::Reply reply = om.getInstance(
      path(std::string("root/nvt:") + GetParam().autoStartClass + ".ProviderName=\"Other\"").get());
  EXPECT_EQ(reply.rc, CMPI_RC_ERR_NOT_FOUND);
  // A second request shows that the provider still answers after reporting an error.
  const cimom::Reply next =
      om.enumerateInstanceNames(path(std::string("root/nvt:") + GetParam().autoStartClass).get());
  EXPECT_TRUE(next.ok());
}

TEST_P(ProviderLibraryTest, PerformWorkReturnsZero) {
  const cimom::MethodReply reply = om.invokeMethod(path(autoStartPath()).get(), "PerformWork");
  ASSERT_TRUE(reply.ok()) << reply.message;
  ASSERT_NE(reply.returnValue(), nullptr);
  // The value is a union, so the type tells whether reading its uint32 member below makes sense.
  EXPECT_EQ(reply.returnValue()->type, CMPI_uint32);
  EXPECT_EQ(reply.returnValue()->value.uint32, 0u);
}

INSTANTIATE_TEST_SUITE_P(Libraries, ProviderLibraryTest, testing::ValuesIn(kLibraries),
                         [](const testing::TestParamInfo<Library>& info) {
                           // The provider name becomes the last part of the test's name. Google
                           // Test needs these suffixes to be unique and free of spaces and
                           // punctuation.
                           return std::string(info.param.providerName);
                         });

// Methods other than "PerformWork": the storage provider answers 17 as the
// method's value, the base server throws 17 without a message, the management
// processor throws 17 with the method name as received. The class definitions
// declare no "fooBar", and an object manager that checks against them refuses
// it before any library sees it (ClassDefinitionsTest.cpp); this one is made
// without them, so that each library's own answer shows.
TEST(UnknownMethodTest, EachLibraryRejectsItsOwnWay) {
  const std::string state = testing::TempDir() + "unknown-method-" + std::to_string(getpid());
  mkdir(state.c_str(), 0700);
  setenv("ZEL_STATE_DIR", state.c_str(), 1);
  cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
  ObjectManager::Options o;
  o.registration = std::move(registration.classes);
  o.libraryDirs = {PROVIDER_LIBRARY_DIR};
  ObjectManager om(std::move(o));
  // The expected outcome per library. For the storage provider the call itself succeeds with an
  // empty message, and the rejection lies in the return value.
  const struct {
    const char* path;
    CMPIrc rc;
    const char* message;
  } cases[] = {
      {"root/nvt:ZEL_AutoStartVeloraArray.ProviderName=\"ZELVeloraArray\"", CMPI_RC_OK, ""},
      {"root/nvt:ZEL_AutoStartBaseServer.ProviderName=\"ZELBaseServer\"",
       CMPI_RC_ERR_METHOD_NOT_FOUND, ""},
      {"root/nvt:ZEL_AutoStartMP.ProviderName=\"ZELMPLite\"", CMPI_RC_ERR_METHOD_NOT_FOUND,
       "fooBar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const cimom::PathPtr p(cimom::parseObjectPath(om.broker(), c.path, true));
    const cimom::MethodReply reply = om.invokeMethod(p.get(), "fooBar");
    EXPECT_EQ(reply.rc, c.rc);
    EXPECT_EQ(reply.message, c.message);
    // Only the case that succeeds carries a value; 17 is the number of
    // CMPI_RC_ERR_METHOD_NOT_FOUND, the code the other two return as their status.
    if (c.rc == CMPI_RC_OK) {
      ASSERT_NE(reply.returnValue(), nullptr);
      EXPECT_EQ(reply.returnValue()->value.uint32, 17u);
    }
  }
  unsetenv("ZEL_STATE_DIR");
  removeAll(state);
}

// Shutdown as CIMOMs do it: one MI per provider and type, each cleaned up; or an
// MI per registered class, and one terminating cleanup per provider and MI type,
// the other MIs never cleaned up. Either way, in registration order or reversed,
// each provider is cleaned up and destroyed exactly once (and AddressSanitizer
// sees nothing freed touched and nothing leaked).
TEST(ShutdownTest, EachProviderIsCleanedUpOnceWhateverTheCleanupPattern) {
  const std::string log = testing::TempDir() + "shutdown-" + std::to_string(getpid()) + ".log";
  const std::string state = testing::TempDir() + "shutdown-" + std::to_string(getpid());
  mkdir(state.c_str(), 0700);
  setenv("ZEL_LOG_FILE", log.c_str(), 1);
  setenv("ZEL_STATE_DIR", state.c_str(), 1);
  const struct {
    const char* name;
    cimom::MIPattern pattern;
    bool reversed;
  } cases[] = {
      {"shared", cimom::MIPattern::Shared, false},
      {"per class", cimom::MIPattern::PerClass, false},
      {"per class, reversed", cimom::MIPattern::PerClass, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a log; lines left by the case before would make the counts below
    // come out as 2.
    std::remove(log.c_str());
    cimom::Registration registration = cimom::loadRegistration(PROVIDER_REGISTRATION);
    ObjectManager::Options o;
    o.registration = std::move(registration.classes);
    o.schema = registration.schema;
    // Must happen before the object manager takes the options. It also reverses the order of the
    // requests below, which follow om.registration().
    if (c.reversed) std::reverse(o.registration.begin(), o.registration.end());
    o.libraryDirs = {PROVIDER_LIBRARY_DIR};
    o.miPattern = c.pattern;
    {
      // The inner block ends the object manager's life, so the cleanup and destructor lines are
      // written before the log is read.
      ObjectManager om(std::move(o));
      for (const cimom::RegisteredClass& reg : om.registration()) {
        const cimom::PathPtr cls(cimom::parseObjectPath(
            om.broker(), reg.namespaces.front() + ":" + reg.className, true));
        // The replies are not checked: these requests are there to bring an instance MI and an
        // indication MI into being for each class that serves them.
        if (reg.serves(cimom::MIType::Instance)) om.enumerateInstanceNames(cls.get());
        if (reg.serves(cimom::MIType::Indication)) om.enableIndications(cls.get());
      }
      // The loop above makes no method or association requests, so these calls bring in the
      // remaining two MI types of each provider.
      for (const Library& library : kLibraries) {
        const std::string autoStart = std::string("root/nvt:") + library.autoStartClass +
                                      ".ProviderName=\"" + library.providerName + "\"";
        const cimom::PathPtr p(cimom::parseObjectPath(om.broker(), autoStart, true));
        EXPECT_TRUE(om.invokeMethod(p.get(), "PerformWork").ok());
        om.associatorNames(p.get());
      }
      EXPECT_FALSE(om.loaded().empty());
    }
    std::ifstream in(log);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    for (const Library& library : kLibraries) {
      SCOPED_TRACE(library.providerName);
      const std::string name = library.providerName;
      // The leading space and the closing newline tie the match to a whole message, for example "
      // ZELMPLite:LoggedProvider: cleanup" at the end of a line.
      EXPECT_EQ(occurrences(text, " " + name + ":LoggedProvider: cleanup\n"), 1u);
      // The storage provider words its destructor line differently. Since the newline is part of
      // the text, the short form does not match the longer one.
      const std::string destroyed = name == "ZELVeloraArray"
                                        ? " " + name + ": dxtor() unloading provider\n"
                                        : " " + name + ": dxtor()\n";
      EXPECT_EQ(occurrences(text, destroyed), 1u);
    }
  }
  unsetenv("ZEL_LOG_FILE");
  unsetenv("ZEL_STATE_DIR");
  std::remove(log.c_str());
  removeAll(state);
}

// The registration points a provider name at a library that does not implement it, so each factory
// is asked for a name it does not know.
TEST(ForeignProviderNameTest, EveryEntryPointReturnsNullAndNothingIsLogged) {
  const std::string log = testing::TempDir() + "foreign-name-" + std::to_string(getpid()) + ".log";
  // A log left by an earlier process with the same id would otherwise look like output of this
  // test.
  std::remove(log.c_str());
  setenv("ZEL_LOG_FILE", log.c_str(), 1);
  // The location selects the storage library, while the provider is the management processor's
  // name. All four MI types are listed so that each entry point can be asked.
  std::istringstream registration(
      "[ZEL_AutoStartVeloraArray]\nprovider: ZELMPLite\nlocation: ZELVeloraArray\n"
      "type: instance association method indication\nnamespace: root/nvt\n");
  ObjectManager::Options o;
  o.registration = cimom::parseRegistration(registration, "foreign.reg").classes;
  o.libraryDirs = {PROVIDER_LIBRARY_DIR};
  ObjectManager om(std::move(o));
  const cimom::PathPtr cls(
      cimom::parseObjectPath(om.broker(), "root/nvt:ZEL_AutoStartVeloraArray", true));
  // These four requests go through the instance, association, method and indication entry points
  // in turn; a null MI from any of them must fail its request.
  EXPECT_FALSE(om.enumerateInstances(cls.get()).ok());
  EXPECT_FALSE(om.associatorNames(cls.get()).ok());
  EXPECT_FALSE(om.invokeMethod(cls.get(), "PerformWork").ok());
  EXPECT_FALSE(om.enableIndications(cls.get()).ok());
  // Nothing counts as loaded when no factory returned an MI.
  EXPECT_TRUE(om.loaded().empty());
  std::ifstream in(log);
  // Holds both when the log was never created, as the stream is then not good, and when it exists
  // but is empty, as peek then returns end of file.
  EXPECT_FALSE(in.good() && in.peek() != std::ifstream::traits_type::eof());
  unsetenv("ZEL_LOG_FILE");
}

}  // namespace
