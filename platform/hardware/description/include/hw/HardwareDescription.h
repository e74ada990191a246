// HardwareDescription: the simulated hardware that every data-access library of
// the platform serves, read from one JSON description.
//
// The description in force comes from the file named by the environment
// variable ZEL_HARDWARE_DESCRIPTION, or, when it is unset or empty, from the
// sample server compiled into the layer. Every data-access call that reads
// current state asks for current(). Within one request (an open RequestScope on
// the calling thread) the source is looked at once: later calls of the same
// request get the same snapshot without even a look at the file, so a request
// sees one consistent description and an edit shows from the next request on.
// Outside any request every call looks. A look re-reads the file when its stamp
// (identity, size, times) moved (a file replaced by write-then-rename is picked
// up), or, while the file is younger than its settle window, once per settle
// interval; new content is parsed; a file that cannot be read or parsed, or that has wrong
// types, is logged once (file name and reason) and the previous description
// stays in force. A file named but missing at the first load gives an empty
// description ({}), logged once, never a crash. The environment variable is
// read at each call, so pointing it at another file switches descriptions.
//
// Thread-safe; the returned document is immutable and shared.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

class Logger;

namespace hw {

struct DescriptionSnapshot {
  // The parsed document; never null (an empty object when nothing loaded).
  std::shared_ptr<const nlohmann::json> document;
  // Advances by one at every load that changed the parsed content.
  std::uint64_t generation = 0;
};

class HardwareDescription {
 public:
  // The description in force, reloaded first when its source changed.
  static DescriptionSnapshot current(Logger& logger);

  // The name of the source in force: the file path, or "<embedded sample>",
  // or "<test text>".
  static std::string sourceName();

  // The embedded sample server's JSON text.
  static const std::string& sampleText();

  // Test hooks: serve this JSON text instead of any file (until reset), and
  // go back to the environment variable and the embedded sample.
  static void setTextForTests(const std::string& jsonText);
  static void resetForTests();
  // Test hooks: the number of description file reads so far (process-wide), and the time
  // (seconds since the epoch) that the clock the settle window is measured with reads from
  // now on (0, and resetForTests, give the real clock back).
  static std::uint64_t fileReadsForTests();
  static void setClockForTests(std::int64_t seconds);
};

// Reads an integer field given as a JSON number or as a string in decimal or
// 0x hexadecimal; false (out untouched) when absent or malformed.
bool readInteger(const nlohmann::json& object, const char* field, std::uint64_t& out);
bool readInteger(const nlohmann::json& object, const char* field, std::int64_t& out);

// The same for a value that is not a field of an object (for example an array element).
bool readIntegerValue(const nlohmann::json& value, std::uint64_t& out);
bool readIntegerValue(const nlohmann::json& value, std::int64_t& out);

}  // namespace hw
