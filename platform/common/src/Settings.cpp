/*
 * Reads settings from environment variables at the moment they are asked for, treating an empty
 * variable like an unset one. The on/off settings share switchValue(), which takes a default from
 * its caller and reports an unrecognized value through warnOnce(). Only the host name is kept,
 * through RequestScope, for the request in progress.
 */
#include "ZEL/Settings.h"

#include "Logger.h"
#include "RequestScope.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <set>
#include <utility>

namespace ZEL {
namespace settings {
namespace {

const char kDefaultStateDirectory[] = "/etc/cim/";
const char kFallbackHostName[] = "localhost";
// Names the host name kept for the request in progress.
const char kHostNameTag = 0;

// The value of an environment variable, "" when unset.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

std::string lowerCase(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each character is taken as
  // unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Warns about a bad switch value once per (variable, value) pair in the life of the process.
void warnOnce(const char* name, const std::string& value, bool fallback) {
  static std::mutex mutex;
  static std::set<std::pair<std::string, std::string>> warned;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // emplace reports false for a pair already present. The lock covers only this test, so the
    // logging below runs outside it.
    if (!warned.emplace(name, value).second) return;
  }
  Logger("ZELCommon")
      .warn(
          "%s has the value \"%s\", which is not a switch value (1/true/yes/on or "
          "0/false/no/off); using %s",
          name, value.c_str(), fallback ? "on" : "off");
}

bool switchValue(const char* name, bool fallback) {
  const std::string value = environment(name);
  if (value.empty()) return fallback;
  const std::string lower = lowerCase(value);
  if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") return true;
  if (lower == "0" || lower == "false" || lower == "no" || lower == "off") return false;
  // With ZEL_PERFMON, "Yes" has already returned true, while "2" lands here: one warning, then the
  // fallback, off.
  warnOnce(name, value, fallback);
  return fallback;
}

std::string systemHostName() {
  char buffer[256] = {};
  // One byte less than the buffer is offered, so the zeroed last byte ends the string even when a
  // long name is cut.
  if (gethostname(buffer, sizeof(buffer) - 1) != 0) return std::string();
  return std::string(buffer);
}

}  // namespace

std::string stateDirectory() {
  const std::string value = environment("ZEL_STATE_DIR");
  return value.empty() ? std::string(kDefaultStateDirectory) : value;
}

bool heartbeatIndicationsEnabled() {
  return switchValue("ZEL_HEARTBEAT_INDICATIONS", true);
}

bool perfmonEnabled() {
  return switchValue("ZEL_PERFMON", false);
}

bool testIndicationsEnabled() {
  return switchValue("ZEL_TEST_INDICATIONS", false);
}

std::string hostName() {
  // Only the tag's address is passed, to identify the kept value; its content plays no part.
  return RequestScope::perRequest<std::string>(&kHostNameTag, [] {
    std::string name = environment("ZEL_HOSTNAME");
    if (name.empty()) name = systemHostName();
    return name.empty() ? std::string(kFallbackHostName) : name;
  });
}

std::string indicationDatabaseFile() {
  return environment("ZEL_INDICATION_DB");
}

}  // namespace settings
}  // namespace ZEL
