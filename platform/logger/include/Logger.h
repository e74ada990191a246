// Logger: printf-style logging under a log source name.
//
// A Logger is a small value: its log source (the name that prefixes every line,
// for example "ZELBaseServer") and nothing else. The source text is immutable and
// shared: loggers with the same source (thousands of elements of one class) hold one
// text between them, found in a process-wide table of the sources in use. Copies are
// still independent: appending to one logger's source gives that logger a new text
// and leaves every other logger as it was. The table is guarded by its own lock, so
// loggers may be made and copied from any thread; the lines go to the process-wide
// sink (see LogSink.h). Texts that come from outside
// must be passed as arguments, never as the format: log.warn("%s", text).
#pragma once

#include "LogSink.h"

#include <cstdarg>
#include <memory>
#include <string>

class Logger {
 public:
  // A logger with an empty source, to be assigned later.
  Logger();
  explicit Logger(const std::string& logSource);
  Logger(const Logger& other);
  Logger& operator=(const Logger& other);

  // Appends `suffix` to the log source as it is, with no separator added.
  void appendLogSource(const std::string& suffix);
  const std::string& getLogSource() const { return *_logSource; }

  void info(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  void warn(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  void error(const char* format, ...) const __attribute__((format(printf, 2, 3)));

  // The text that `format` and `args` make, of any length.
  static std::string formatText(const char* format, va_list args)
      __attribute__((format(printf, 1, 0)));

 private:
  void log(LogLevel level, const char* format, va_list args) const
      __attribute__((format(printf, 3, 0)));

  // The shared text of `source`: the one every logger with that source holds.
  static std::shared_ptr<const std::string> sharedSource(const std::string& source);

  std::shared_ptr<const std::string> _logSource;
};
