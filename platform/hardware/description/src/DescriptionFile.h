// DescriptionFile: one hardware description file, watched for changes of its content.
//
// poll() looks at the file: a file whose identity, size or times moved since the last read
// is read at once; one whose stamp has not moved is not read again, except that a file
// written so recently that a change within the same time stamp could hide is read again
// once per settle interval until a read finds it settled. Content read that differs from
// the content read last is split into its sections (one read and one split per change; the
// sections are parsed by their readers). Every problem of the file as a whole (it cannot be
// read, is not JSON at the top level, has the wrong types at the top level) is logged once for
// each distinct state: once while the file stays missing, once per distinct bad content. Not
// thread-safe; the owner serialises calls.
#pragma once

#include "DescriptionText.h"

#include <cstdint>
#include <string>

class Logger;

namespace hw {

class DescriptionFile {
 public:
  enum class Outcome {
    Unchanged,  // nothing new since the last poll
    Loaded,     // new content that is acceptable as a whole: `split` holds its sections
    Missing,    // the file cannot be read
    Rejected    // new content that is not acceptable as a whole
  };

  explicit DescriptionFile(std::string path);

  // The views of `split` point into this object's copy of the content, valid until the next
  // poll.
  Outcome poll(Logger& logger, SplitDescription& split);
  const std::string& path() const { return _path; }

  // Test hooks, process-wide: the time (seconds since the epoch) that the clock the settle
  // window is measured with reads from now on, 0 for the real clock; and the number of
  // description file reads so far.
  static void setClockForTests(std::int64_t seconds);
  static std::uint64_t readsForTests();

 private:
  struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const Stamp& other) const;
  };

  bool stampIsSettled(const Stamp& stamp) const;
  // Whether a file with `stamp`, looked at `now`, has to be read.
  bool needsReading(const Stamp& stamp, std::int64_t now) const;
  Outcome unreadable(Logger& logger, const std::string& reason);

  std::string _path;
  bool _haveStamp = false;
  Stamp _stamp;
  std::int64_t _readAtSeconds = 0;  // wall-clock time of the last read
  bool _haveText = false;
  std::string _text;  // the content read last, good or bad
  bool _unreadableLogged = false;
};

}  // namespace hw
