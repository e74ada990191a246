// The process-wide sink registry and the default sink (file or standard error).
#include "LogSink.h"

#include "files/RegularFile.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>

namespace {

// "2024-05-01T12:34:56.789Z" for the current moment, in UTC.
std::string isoTimeNow() {
  using std::chrono::system_clock;
  const system_clock::time_point now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const long long millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  std::snprintf(text + length, sizeof text - length, ".%03lldZ", millis);
  return text;
}

// A text on one line: line breaks become spaces.
std::string oneLine(const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// Appends to the file named by ZEL_LOG_FILE (reopened when the name changes),
// or to standard error. Called under the registry lock only.
class DefaultSink : public LogSink {
 public:
  ~DefaultSink() override { closeFile(); }

  void write(const LogRecord& record) override {
    const std::string line = isoTimeNow() + " " + logLevelName(record.level) + " " + record.source +
                             ": " + oneLine(record.text) + "\n";
    std::FILE* out = target();
    std::fputs(line.c_str(), out);
    std::fflush(out);
  }

 private:
  std::FILE* target() {
    const char* name = std::getenv("ZEL_LOG_FILE");
    if (name == nullptr || *name == '\0') return stderr;
    if (_fileName != name) {
      closeFile();
      _fileName = name;
      _file = openLogFile(_fileName);
    }
    return _file != nullptr ? _file : stderr;
  }

  // The log file opened for appending, or null (after one line on standard error saying
  // so) when it is refused or cannot be opened; a refused name is not tried again until
  // ZEL_LOG_FILE changes.
  static std::FILE* openLogFile(const std::string& name) {
    std::string error;
    const int fd = files::openRegularFileForAppend(name, error);
    std::FILE* file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
    if (fd >= 0 && file == nullptr) {
      error = "cannot open " + name;
      ::close(fd);
    }
    if (file == nullptr) {
      const std::string line = isoTimeNow() + " WARN logger: log file not used, logging to " +
                               "standard error: " + oneLine(error) + "\n";
      std::fputs(line.c_str(), stderr);
      std::fflush(stderr);
    }
    return file;
  }

  void closeFile() {
    if (_file != nullptr) std::fclose(_file);
    _file = nullptr;
    _fileName.clear();
  }

  std::FILE* _file = nullptr;
  std::string _fileName;
};

struct Registry {
  std::mutex mutex;
  DefaultSink defaultSink;
  LogSink* installed = nullptr;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "INFO";
    case LogLevel::Warning:
      return "WARN";
    case LogLevel::Error:
      return "ERROR";
  }
  return "?";
}

LogSink* installLogSink(LogSink* sink) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  LogSink* previous = reg.installed;
  reg.installed = sink;
  return previous;
}

void prepareLogSinks() {
  registry();
}

void writeLogRecord(const LogRecord& record) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  LogSink* sink = reg.installed != nullptr ? reg.installed : &reg.defaultSink;
  sink->write(record);
}

void flushLogLines() {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  std::fflush(nullptr);
}
