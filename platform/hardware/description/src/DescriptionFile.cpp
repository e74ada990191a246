/*
 * Decides whether the watched file has to be read again and passes new text on to be split. A poll
 * stats the file and compares its stamp with the one kept from the last read; only a moved or
 * unsettled stamp leads to a read. The text read is then dropped as the bad text already known,
 * refused and remembered, or returned as sections. The test clock and the read counter are
 * process-wide atomics, while the other state belongs to one watched file.
 */
#include "DescriptionFile.h"

#include "Logger.h"
#include "files/RegularFile.h"

#include <sys/stat.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <utility>

namespace hw {
namespace {

// A file modified less than this many seconds before it was read may change again within
// the same time stamp, so it is read again, once per this many seconds, even when its stamp
// has not moved.
const std::int64_t kSettleSeconds = 2;

// The time that tests make the wall clock read (0: the real clock), and how many times a
// description file was read.
std::atomic<std::int64_t> testClockSeconds{0};
std::atomic<std::uint64_t> fileReads{0};

std::int64_t wallClockSeconds() {
  const std::int64_t testClock = testClockSeconds.load();
  return testClock != 0 ? testClock : static_cast<std::int64_t>(std::time(nullptr));
}

bool readWholeFile(const std::string& path, std::string& text, std::string& reason) {
  ++fileReads;
  switch (files::readRegularFile(path, text, reason)) {
    case files::ReadStatus::Read:
      return true;
    case files::ReadStatus::Missing:
      // Gives a file that vanishes between the stat and the read the same wording as one that stat
      // already reports as ENOENT.
      reason = std::strerror(ENOENT);
      return false;
    case files::ReadStatus::Failed:
      return false;
  }
  return false;
}

}  // namespace

bool DescriptionFile::Stamp::operator==(const Stamp& other) const {
  return device == other.device && inode == other.inode && size == other.size &&
         modifiedSeconds == other.modifiedSeconds &&
         modifiedNanoseconds == other.modifiedNanoseconds &&
         changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
}

DescriptionFile::DescriptionFile(std::string path) : _path(std::move(path)) {}

bool DescriptionFile::stampIsSettled(const Stamp& stamp) const {
  return _readAtSeconds - stamp.modifiedSeconds >= kSettleSeconds &&
         _readAtSeconds - stamp.changedSeconds >= kSettleSeconds;
}

// For example, a file modified and changed at second 100 and read at 101 is unsettled: a look at
// 102 skips it, a look at 103 reads it again. That read is 3 seconds after the change, so an
// unmoved stamp then causes no more reads.
bool DescriptionFile::needsReading(const Stamp& stamp, std::int64_t now) const {
  if (!_haveStamp || !(stamp == _stamp)) return true;
  if (stampIsSettled(stamp)) return false;
  return now - _readAtSeconds >= kSettleSeconds;
}

void DescriptionFile::setClockForTests(std::int64_t seconds) {
  testClockSeconds = seconds;
}

std::uint64_t DescriptionFile::readsForTests() {
  return fileReads.load();
}

DescriptionFile::Outcome DescriptionFile::unreadable(Logger& logger, const std::string& reason) {
  // Forgetting the stamp forces a read once the file is back, even if its stamp is the old one.
  _haveStamp = false;
  if (!_unreadableLogged) {
    logger.error("hardware description %s cannot be read: %s", _path.c_str(), reason.c_str());
    _unreadableLogged = true;
  }
  return Outcome::Missing;
}

DescriptionFile::Outcome DescriptionFile::poll(Logger& logger, SplitDescription& split) {
  struct stat info;
  if (::stat(_path.c_str(), &info) != 0) return unreadable(logger, std::strerror(errno));
  Stamp stamp;
  stamp.device = static_cast<std::uint64_t>(info.st_dev);
  stamp.inode = static_cast<std::uint64_t>(info.st_ino);
  stamp.size = static_cast<std::int64_t>(info.st_size);
  stamp.modifiedSeconds = static_cast<std::int64_t>(info.st_mtim.tv_sec);
  stamp.modifiedNanoseconds = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
  stamp.changedSeconds = static_cast<std::int64_t>(info.st_ctim.tv_sec);
  stamp.changedNanoseconds = static_cast<std::int64_t>(info.st_ctim.tv_nsec);
  // Stamp and time are both taken before the read: a write that lands during the read shows up as
  // a moved stamp, or falls within the settle window.
  const std::int64_t readAt = wallClockSeconds();
  if (!needsReading(stamp, readAt)) return Outcome::Unchanged;

  std::string reason;
  if (!readWholeFile(_path, split.text, reason)) return unreadable(logger, reason);
  _unreadableLogged = false;
  _haveStamp = true;
  _stamp = stamp;
  _readAtSeconds = readAt;
  // Known bad text ends here without a split or a log line, so the caller may use the sections in
  // `split` only after Loaded.
  if (_rejected && split.text == _rejectedText) return Outcome::Unchanged;

  if (!DescriptionText::split(split.text, split, reason)) {
    logger.error("hardware description %s not used, the previous one stays in force: %s",
                 _path.c_str(), reason.c_str());
    _rejected = true;
    _rejectedText.swap(split.text);
    return Outcome::Rejected;
  }
  _rejected = false;
  _rejectedText.clear();
  _rejectedText.shrink_to_fit();
  return Outcome::Loaded;
}

}  // namespace hw
