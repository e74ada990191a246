// DefaultLogSink: buffered lines to the log file or standard error.
#include "DefaultLogSink.h"

#include "RequestScope.h"
#include "files/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kNoFile = -1;
constexpr long long kMillisPerSecond = 1000;
constexpr char kLogFileVariable[] = "ZEL_LOG_FILE";
constexpr char kSecondFormat[] = "%Y-%m-%dT%H:%M:%S";
constexpr std::size_t kSecondTextBytes = 32;

bool isLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// Writes all of `text` to `fd`, resuming after a partial write or an interruption. Gives up
// on any other failure: a log line has nowhere else to go.
void writeAll(int fd, const std::string& text) {
  const char* next = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, next, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

}  // namespace

DefaultLogSink::~DefaultLogSink() {
  flush();
  closeFile();
}

void DefaultLogSink::write(const LogRecord& record) {
  appendLine(record);
  const bool inRequest = RequestScope::current() != 0;
  if (!inRequest || record.level == LogLevel::Error || _pending.size() >= kLogBufferBytes) {
    flush();
  }
}

void DefaultLogSink::flush() {
  if (_pending.empty()) return;
  writeAll(target(), _pending);
  _pending.clear();
}

void DefaultLogSink::appendLine(const LogRecord& record) {
  appendTime(_pending);
  _pending += ' ';
  _pending += logLevelName(record.level);
  _pending += ' ';
  _pending += record.source;
  _pending += ": ";
  const std::size_t textStart = _pending.size();
  _pending += record.text;
  std::replace_if(_pending.begin() + static_cast<std::ptrdiff_t>(textStart), _pending.end(),
                  isLineBreak, ' ');
  _pending += '\n';
}

// "2024-05-01T12:34:56.789Z" for the current moment, in UTC; only the milliseconds are
// formatted anew while the second is the same.
void DefaultLogSink::appendTime(std::string& out) {
  using std::chrono::system_clock;
  const long long sinceEpoch =
      std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch())
          .count();
  const std::time_t second = static_cast<std::time_t>(sinceEpoch / kMillisPerSecond);
  const int millis = static_cast<int>(sinceEpoch % kMillisPerSecond);
  if (second != _stampSecond) {
    std::tm utc{};
    gmtime_r(&second, &utc);
    char text[kSecondTextBytes];
    _stampText.assign(text, std::strftime(text, sizeof text, kSecondFormat, &utc));
    _stampSecond = second;
  }
  out += _stampText;
  const char fraction[] = {'.', static_cast<char>('0' + millis / 100),
                           static_cast<char>('0' + millis / 10 % 10),
                           static_cast<char>('0' + millis % 10), 'Z'};
  out.append(fraction, sizeof fraction);
}

// The descriptor the lines go to now: the file ZEL_LOG_FILE names (opened when the name
// changed), or standard error.
int DefaultLogSink::target() {
  const char* name = std::getenv(kLogFileVariable);
  if (name == nullptr || *name == '\0') return STDERR_FILENO;
  if (_fileName != name) {
    closeFile();
    _fileName = name;
    _fd = openLogFile(_fileName);
  }
  return _fd != kNoFile ? _fd : STDERR_FILENO;
}

// The log file opened for appending, or kNoFile (after one line on standard error saying
// so) when it is refused or cannot be opened.
int DefaultLogSink::openLogFile(const std::string& name) {
  std::string error;
  const int fd = files::openRegularFileForAppend(name, error);
  if (fd >= 0) return fd;
  std::replace_if(error.begin(), error.end(), isLineBreak, ' ');
  std::string notice;
  appendTime(notice);
  notice += " WARN logger: log file not used, logging to standard error: " + error + "\n";
  writeAll(STDERR_FILENO, notice);
  return kNoFile;
}

void DefaultLogSink::closeFile() {
  if (_fd != kNoFile) ::close(_fd);
  _fd = kNoFile;
  _fileName.clear();
}
