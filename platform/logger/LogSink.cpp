// The process-wide sink registry: the installed sink, else the default one, under one lock.
#include "LogSink.h"

#include "DefaultLogSink.h"

#include <mutex>

namespace {

struct Registry {
  std::mutex mutex;
  DefaultLogSink defaultSink;
  LogSink* installed = nullptr;
};

// Built on the first call; the language makes that initialization thread-safe.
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

LogRecord recordOf(const LogLine& line) {
  return LogRecord{line.level, std::string(line.source), std::string(line.text)};
}

// Null puts the default sink back in force, and a null result means it was in force before.
LogSink* installLogSink(LogSink* sink) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  LogSink* previous = reg.installed;
  reg.installed = sink;
  return previous;
}

// Statics are destroyed in reverse order of construction, so a static object that calls this in
// its constructor is destroyed before the registry.
void prepareLogSinks() {
  registry();
}

void writeLogLine(const LogLine& line) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  LogSink* sink = reg.installed != nullptr ? reg.installed : &reg.defaultSink;
  // Runs under the lock, which is not recursive: a sink that logs from its own write() would
  // deadlock.
  sink->write(line);
}

void flushLogLines() {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  // Reaches the default sink even while another is installed, as it may hold earlier lines.
  reg.defaultSink.flush();
}
