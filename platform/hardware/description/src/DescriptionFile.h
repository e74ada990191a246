// DescriptionFile: one hardware description file, watched for changes of its content.
//
// poll() looks at the file: a file whose identity, size or times moved since the last read
// is read at once; one whose stamp has not moved is not read again, except that a file
// written so recently that a change within the same time stamp could hide is read again
// once per settle interval until a read finds it settled. Content read is split into its
// sections (one split per read; the sections are parsed by their readers), and the owner
// tells a change by the sections' texts: no copy of good content is kept from one poll to the
// next, since every library holds its own sections already. Every problem of the file as a
// whole (it cannot be read, is not JSON at the top level, has the wrong types at the top level)
// is logged once for each distinct state: once while the file stays missing, once per distinct
// bad content (which is kept until another content is read). Not thread-safe; the owner
// serialises calls.
#pragma once

#include "DescriptionText.h"

#include <cstdint>
#include <string>

class Logger;

namespace hw {

class DescriptionFile {
 public:
  enum class Outcome {
    Unchanged,  // not read, or the bad content read last
    Loaded,     // content that is acceptable as a whole: `split` holds its sections
    Missing,    // the file cannot be read
    Rejected    // new content that is not acceptable as a whole
  };

  explicit DescriptionFile(std::string path);

  // The views of `split` point into split.text (or split.rebuilt), the content read.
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
  bool _rejected = false;
  std::string _rejectedText;  // the content read last, when it was bad
  bool _unreadableLogged = false;
};

}  // namespace hw
