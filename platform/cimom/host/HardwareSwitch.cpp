// Naming the hardware description in force (see HardwareSwitch.h).
#include "HardwareSwitch.h"

#include "files/RegularFile.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace cimom {

// Switches the process's hardware description by changing one environment variable, which is the
// only state kept here. A file is read and parsed first and named only afterwards, so a failure in
// either step throws while the old name still stands.
const char* const HardwareSwitch::kVariable = "ZEL_HARDWARE_DESCRIPTION";

// Turns the reader's status into either the text or an Error that carries the file name and a
// reason.
std::string HardwareSwitch::read(const std::string& file) {
  std::string text;
  std::string reason;
  switch (files::readRegularFile(file, text, reason)) {
    case files::ReadStatus::Read:
      return text;
    // This case supplies its own reason, so a missing file is reported with the system's text for
    // ENOENT; a failed read keeps the reason that readRegularFile was given to fill.
    case files::ReadStatus::Missing:
      reason = std::strerror(ENOENT);
      break;
    case files::ReadStatus::Failed:
      break;
  }
  throw Error("cannot read hardware description " + file + ": " + reason);
}

// The order matters: each check can throw, and the variable is set only after the last one.
void HardwareSwitch::use(const std::string& file) {
  // An empty value would read back from named() just like the embedded sample, so it is refused
  // here; useSample() is the way to go back.
  if (file.empty()) throw Error("no hardware description named");
  const std::string text = read(file);
  // Parsed only to prove the syntax, then dropped. The shape is not checked: a file holding just
  // 42 is valid JSON and passes.
  nlohmann::json document;
  try {
    // As the description loader reads it: comments are allowed.
    document = nlohmann::json::parse(text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    // Rethrown as Error so that callers handle an unreadable file and a malformed one alike.
    throw Error("hardware description " + file + " is not JSON: " + e.what());
  }
  ::setenv(kVariable, file.c_str(), 1);
}

void HardwareSwitch::useSample() {
  ::unsetenv(kVariable);
}

// Returns a copy, so the result stays valid when a later use() or useSample() changes the
// environment.
std::string HardwareSwitch::named() {
  const char* value = std::getenv(kVariable);
  // getenv gives null for an unset variable, and a std::string must not be built from null; unset
  // and set-but-empty therefore both come back as the empty text.
  return value ? value : "";
}

}  // namespace cimom
