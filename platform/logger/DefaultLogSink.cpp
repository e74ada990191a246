// DefaultLogSink: buffered lines to the log file or standard error.
#include "DefaultLogSink.h"

#include "RequestScope.h"
#include "files/RegularFile.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kNoFile = -1;
constexpr long long kMillisPerSecond = 1000;
constexpr char kLogFileVariable[] = "ZEL_LOG_FILE";
constexpr char kSecondFormat[] = "%Y-%m-%dT%H:%M:%S";
constexpr std::string_view kSourceEnd = ": ";
constexpr int kMillisPerTenth = 100;
constexpr int kMillisPerHundredth = 10;
constexpr int kDecimalBase = 10;

bool isLineBreak(char c) {
  return c == '\n' || c == '\r';
}

// Copies `text` to `out`; where the copy ends.
char* put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// Makes every line break of the `size` bytes at `text` a space, so that a text is one line.
void flattenLineBreaks(char* text, std::size_t size) {
  if (std::memchr(text, '\n', size) == nullptr && std::memchr(text, '\r', size) == nullptr) return;
  std::replace_if(text, text + size, isLineBreak, ' ');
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

void DefaultLogSink::write(const LogLine& line) {
  appendLine(line);
  const bool inRequest = RequestScope::current() != 0;
  if (!inRequest || line.level == LogLevel::Error || _pending.size() >= kLogBufferBytes) {
    flush();
  }
}

void DefaultLogSink::flush() {
  if (_pending.empty()) return;
  writeAll(target(), _pending);
  _pending.clear();
}

// One line, "<stamp> <LEVEL> <source>: <text>\n", at the end of the held lines, in one
// growth of the buffer (whose room is kept from one write-out to the next).
void DefaultLogSink::appendLine(const LogLine& line) {
  const std::string_view stamp = stampNow();
  const std::string_view level = logLevelName(line.level);
  const std::size_t start = _pending.size();
  _pending.resize(start + stamp.size() + 1 + level.size() + 1 + line.source.size() +
                  kSourceEnd.size() + line.text.size() + 1);
  char* out = &_pending[start];
  out = put(out, stamp);
  *out++ = ' ';
  out = put(out, level);
  *out++ = ' ';
  out = put(out, line.source);
  out = put(out, kSourceEnd);
  char* text = out;
  out = put(out, line.text);
  flattenLineBreaks(text, line.text.size());
  *out = '\n';
}

// "2024-05-01T12:34:56.789Z" for the current moment, in UTC; only the milliseconds are
// formatted anew while the second is the same. The view is valid until the next stamp.
std::string_view DefaultLogSink::stampNow() {
  using std::chrono::system_clock;
  const long long sinceEpoch =
      std::chrono::duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch())
          .count();
  const std::time_t second = static_cast<std::time_t>(sinceEpoch / kMillisPerSecond);
  const int millis = static_cast<int>(sinceEpoch % kMillisPerSecond);
  if (second != _stampSecond) {
    std::tm utc{};
    gmtime_r(&second, &utc);
    _secondBytes = std::strftime(_stamp, sizeof _stamp - kFractionBytes, kSecondFormat, &utc);
    _stampSecond = second;
  }
  char* fraction = _stamp + _secondBytes;
  fraction[0] = '.';
  fraction[1] = static_cast<char>('0' + millis / kMillisPerTenth);
  fraction[2] = static_cast<char>('0' + millis / kMillisPerHundredth % kDecimalBase);
  fraction[3] = static_cast<char>('0' + millis % kDecimalBase);
  fraction[4] = 'Z';
  return std::string_view(_stamp, _secondBytes + kFractionBytes);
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
  std::string notice(stampNow());
  notice += " WARN logger: log file not used, logging to standard error: " + error + "\n";
  writeAll(STDERR_FILENO, notice);
  return kNoFile;
}

void DefaultLogSink::closeFile() {
  if (_fd != kNoFile) ::close(_fd);
  _fd = kNoFile;
  _fileName.clear();
}
