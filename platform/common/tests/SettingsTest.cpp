/*
 * Checks which answer the ZEL settings give for variables that are unset, empty, valid or
 * malformed, and when a change takes effect. A test changes the environment through its fixture's
 * ScopedEnvironment, then calls a settings function and compares the result. The switch tests run
 * shared bodies over a table that pairs a variable with its reader and its default. The host name
 * differs from the rest: inside a request scope, a name once looked up stays in force.
 */
#include "ZEL/Settings.h"

#include "LogCapture.h"
#include "RequestScope.h"
#include "StateDirFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using zeltest::ScopedEnvironment;

const char* const kVariables[] = {"ZEL_STATE_DIR", "ZEL_HEARTBEAT_INDICATIONS",
                                  "ZEL_PERFMON",   "ZEL_TEST_INDICATIONS",
                                  "ZEL_HOSTNAME",  "ZEL_INDICATION_DB"};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Values inherited from the shell that starts the tests would otherwise replace the defaults
    // expected below.
    for (const char* name : kVariables) environment.unset(name);
  }

  ScopedEnvironment environment;
};

TEST_F(SettingsTest, DefaultsWhenNothingIsSet) {
  EXPECT_EQ(ZEL::settings::stateDirectory(), "/etc/cim/");
  EXPECT_TRUE(ZEL::settings::heartbeatIndicationsEnabled());
  EXPECT_FALSE(ZEL::settings::perfmonEnabled());
  EXPECT_FALSE(ZEL::settings::testIndicationsEnabled());
  EXPECT_EQ(ZEL::settings::indicationDatabaseFile(), "");
}

TEST_F(SettingsTest, EmptyValuesCountAsUnset) {
  for (const char* name : kVariables) environment.set(name, "");
  LogCapture capture;
  EXPECT_EQ(ZEL::settings::stateDirectory(), "/etc/cim/");
  EXPECT_TRUE(ZEL::settings::heartbeatIndicationsEnabled());
  EXPECT_FALSE(ZEL::settings::perfmonEnabled());
  EXPECT_FALSE(ZEL::settings::testIndicationsEnabled());
  // The host name has no fixed default, so the test can expect only that some name comes back.
  EXPECT_NE(ZEL::settings::hostName(), "");
  EXPECT_EQ(ZEL::settings::indicationDatabaseFile(), "");
  // An empty switch takes its default silently, unlike a malformed one, which is warned about.
  EXPECT_TRUE(capture.texts(LogLevel::Warning).empty());
}

TEST_F(SettingsTest, ValuesAreReadAtEachCall) {
  environment.set("ZEL_STATE_DIR", "/var/lib/zel");
  environment.set("ZEL_INDICATION_DB", "/tmp/db.json");
  // The value comes back exactly as set. The default ends in a slash but this one does not, so
  // code that appends a file name cannot count on one.
  EXPECT_EQ(ZEL::settings::stateDirectory(), "/var/lib/zel");
  EXPECT_EQ(ZEL::settings::indicationDatabaseFile(), "/tmp/db.json");
  environment.set("ZEL_STATE_DIR", "/srv/zel/");
  environment.set("ZEL_PERFMON", "on");
  EXPECT_EQ(ZEL::settings::stateDirectory(), "/srv/zel/");
  EXPECT_TRUE(ZEL::settings::perfmonEnabled());
  environment.set("ZEL_PERFMON", "off");
  EXPECT_FALSE(ZEL::settings::perfmonEnabled());
}

struct SwitchCase {
  const char* variable;
  // Plain function pointer, which lets one test body read whichever switch the row names.
  bool (*read)();
  // Answer expected when the variable holds something that is not a switch word.
  bool fallback;
};

const SwitchCase kSwitches[] = {
    {"ZEL_HEARTBEAT_INDICATIONS", ZEL::settings::heartbeatIndicationsEnabled, true},
    {"ZEL_PERFMON", ZEL::settings::perfmonEnabled, false},
    {"ZEL_TEST_INDICATIONS", ZEL::settings::testIndicationsEnabled, false},
};

class SwitchTest : public ::testing::TestWithParam<SwitchCase> {
 protected:
  ScopedEnvironment environment;
};

TEST_P(SwitchTest, AcceptsTheSwitchWordsInAnyCase) {
  const SwitchCase& s = GetParam();
  for (const char* on : {"1", "true", "TRUE", "Yes", "on", "ON"}) {
    environment.set(s.variable, on);
    EXPECT_TRUE(s.read()) << on;
  }
  for (const char* off : {"0", "false", "False", "NO", "off", "oFF"}) {
    environment.set(s.variable, off);
    EXPECT_FALSE(s.read()) << off;
  }
}

TEST_P(SwitchTest, BadValueGivesTheDefaultAndWarnsOncePerValue) {
  const SwitchCase& s = GetParam();
  LogCapture capture;
  // Each run uses values of its own: a value is warned about once per process.
  static int run = 0;
  ++run;
  // The counter is shared by the rows, so in table order the second one gets
  // "maybe-ZEL_PERFMON-2".
  const std::string bad = std::string("maybe-") + s.variable + "-" + std::to_string(run);
  environment.set(s.variable, bad);
  EXPECT_EQ(s.read(), s.fallback);
  EXPECT_EQ(s.read(), s.fallback);
  // Two reads, one warning. The search text is the bad value, so the message has to quote it.
  EXPECT_EQ(capture.count(LogLevel::Warning, bad), 1u);

  // The number of spaces follows the counter, which keeps this value new to the process too: run 2
  // sets two spaces and a 1.
  environment.set(s.variable, std::string(run, ' ') + "1");  // not trimmed: another bad value
  EXPECT_EQ(s.read(), s.fallback);
  // Counts both warnings: the first quoted value contains the variable's name, while the second
  // does not, so the message itself must name the variable.
  EXPECT_EQ(capture.count(LogLevel::Warning, s.variable), 2u);
  for (const LogRecord& record : capture.records()) EXPECT_EQ(record.source, "ZELCommon");
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest, ::testing::ValuesIn(kSwitches));

TEST_F(SettingsTest, HostNameOverrideElseTheSystemName) {
  char system[256] = {};
  // gethostname need not terminate a name it cuts short. Holding back one byte of the zeroed array
  // keeps the text terminated.
  ASSERT_EQ(gethostname(system, sizeof(system) - 1), 0);
  const std::string expected = system[0] != '\0' ? system : "localhost";
  EXPECT_EQ(ZEL::settings::hostName(), expected);

  environment.set("ZEL_HOSTNAME", "array-host-7");
  EXPECT_EQ(ZEL::settings::hostName(), "array-host-7");
  environment.set("ZEL_HOSTNAME", "renamed-host");
  EXPECT_EQ(ZEL::settings::hostName(), "renamed-host");
  environment.unset("ZEL_HOSTNAME");
  EXPECT_EQ(ZEL::settings::hostName(), expected);
}

// A request sees one host name throughout; the next request, or a call outside any, sees
// the name in force.
TEST_F(SettingsTest, HostNameIsLookedUpOncePerRequest) {
  environment.set("ZEL_HOSTNAME", "first-host");
  {
    const RequestScope request;
    EXPECT_EQ(ZEL::settings::hostName(), "first-host");
    environment.set("ZEL_HOSTNAME", "renamed-host");
    // The name was looked up before the change, and the request keeps it.
    EXPECT_EQ(ZEL::settings::hostName(), "first-host");
    {
      const RequestScope nested;
      EXPECT_EQ(ZEL::settings::hostName(), "first-host");
    }
    // The end of the nested scope must not drop the name held for the outer request.
    EXPECT_EQ(ZEL::settings::hostName(), "first-host");
  }
  EXPECT_EQ(ZEL::settings::hostName(), "renamed-host");
  {
    const RequestScope request;
    EXPECT_EQ(ZEL::settings::hostName(), "renamed-host");
    // Set after this request's lookup, so the next request is the first to see it.
    environment.set("ZEL_HOSTNAME", "third-host");
  }
  {
    const RequestScope request;
    EXPECT_EQ(ZEL::settings::hostName(), "third-host");
  }
}

}  // namespace
