// LogCapture: records log calls while installed.
#include "LogCapture.h"

#include <utility>

// Takes over as the process-wide sink and remembers the one before it, so captures can nest if
// they end in reverse order.
LogCapture::LogCapture() : _previous(installLogSink(this)) {}

LogCapture::~LogCapture() {
  installLogSink(_previous);
}

void LogCapture::write(const LogLine& line) {
  // The copy is made before locking, which keeps the locked part down to the append.
  LogRecord record = recordOf(line);
  std::lock_guard<std::mutex> lock(_mutex);
  _records.push_back(std::move(record));
}

// Returns a copy, so the caller can go through it while other threads keep logging.
std::vector<LogRecord> LogCapture::records() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _records;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
  std::lock_guard<std::mutex> lock(_mutex);
  std::vector<std::string> result;
  for (const LogRecord& record : _records) {
    if (record.level == level) result.push_back(record.text);
  }
  return result;
}

// Counts matching records, not occurrences: a text holding the fragment twice adds one.
std::size_t LogCapture::count(LogLevel level, const std::string& fragment) const {
  std::lock_guard<std::mutex> lock(_mutex);
  std::size_t n = 0;
  for (const LogRecord& record : _records) {
    if (record.level == level && record.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(_mutex);
  _records.clear();
}
