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
// interval. The environment variable is read at each call, so pointing it at
// another file switches descriptions.
//
// The description is kept by top-level member ("section"). New content is only
// split into its sections, which checks the top level: a file that cannot be
// read, that is not JSON at the top level, whose top level is not an object,
// whose "schema" is not 1, or whose library section is not an object, is logged
// once (file name and reason) and the previous description stays in force as a
// whole. A section is parsed when a reader first asks for it (section()), and
// only when its text changed: a section whose text is byte-identical to the
// text parsed before keeps its parsed value without a parse, and a parse that
// gives the same value keeps the same value too (the same pointer, which is how
// a reader tells cheaply that its section did not change). A section that does
// not parse, or holds a NUL in a string, blinds only its readers: the first one
// logs it (once, file name and reason) and they keep the value they were given
// before, or read the section as absent when it was never good; the readers of
// every other section go on with the new description. A file named but missing
// at the first load gives an empty description (no sections), logged once,
// never a crash.
//
// Thread-safe; snapshots are shared and the values they give are immutable.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

class Logger;

namespace hw {

class DescriptionSections;
struct DescriptionLoad;

// One look at the description: the sections it had then. Cheap to copy.
class DescriptionSnapshot {
 public:
  // An empty description (no sections).
  DescriptionSnapshot();

  // The value of the top-level member `name`, parsed at the first ask in this load (a parse
  // problem is logged with `logger`); null when the description has no such member, or has
  // only a bad one that was never good. The same pointer for as long as the value stays.
  std::shared_ptr<const nlohmann::json> section(const std::string& name,
                                                const Logger& logger) const;
  // Every top-level member parsed as section() does: the whole description as one object.
  nlohmann::json document(const Logger& logger) const;
  // Advances at every load whose sections differ from the load before in a name or a text.
  std::uint64_t generation() const;

  // A look at `load`, whose sections `sections` parses (made by the loader).
  DescriptionSnapshot(std::shared_ptr<DescriptionSections> sections,
                      std::shared_ptr<const DescriptionLoad> load);

 private:
  std::shared_ptr<DescriptionSections> _sections;
  std::shared_ptr<const DescriptionLoad> _load;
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
  // Test hooks: the number of parses of a section (or of a whole text that could not be split)
  // so far (process-wide).
  static std::uint64_t parsesForTests();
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
