// LogSink: where the lines of every Logger in the process go.
//
// One sink is installed for the whole process. The default sink appends one line
// per call, "<ISO time> <LEVEL> <source>: <text>", to the file named by the
// environment variable ZEL_LOG_FILE, or to standard error when it is unset. A log file
// that is not a regular file (a FIFO, a device, a directory) or already holds more than
// 64 MiB is refused: the sink says so in one line on standard error and logs there.
// Sinks are called one at a time (under one process-wide lock), so a sink never
// sees two records at once and lines are never interleaved. An installed sink is
// owned by whoever installed it and must stay alive until it is uninstalled.
#pragma once

#include <string>

enum class LogLevel { Info, Warning, Error };

// "INFO", "WARN" or "ERROR".
const char* logLevelName(LogLevel level);

// One formatted log call.
struct LogRecord {
  LogLevel level;
  std::string source;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  // Called with the process-wide log lock held; must not log itself.
  virtual void write(const LogRecord& record) = 0;
};

// Installs `sink` for the whole process and returns the sink it replaces (null
// meaning the default sink). Installing null restores the default sink.
LogSink* installLogSink(LogSink* sink);

// Hands one record to the installed sink (what every Logger call ends in).
void writeLogRecord(const LogRecord& record);

// Writes out every line the default sink holds. The sink flushes at the end of each
// request and periodic run (when the outermost RequestScope closes), and at exit.
void flushLogLines();

// Builds the process-wide sink state if it is not built yet. Every Logger
// constructor calls it, so the sinks outlive every object that holds a Logger,
// also objects that are themselves statics destroyed at exit or at unload.
void prepareLogSinks();
