// LogSink: where the lines of every Logger in the process go.
//
// One sink is installed for the whole process. The default sink makes one line per call,
// "<ISO time> <LEVEL> <source>: <text>", for the file named by the environment variable
// ZEL_LOG_FILE, or for standard error when it is unset. A log file that is not a regular
// file (a FIFO, a device, a directory) or already holds more than 64 MiB is refused: the
// sink says so in one line on standard error and logs there. Within a request (a
// RequestScope open on the logging thread) the default sink holds the lines and writes them
// out in one write at the request's end (see flushLogLines), or earlier when it holds more
// than kLogBufferBytes or an error line comes; a line logged outside any request is
// written out at once. Held lines are written out at exit too.
// Sinks are called one at a time (under one process-wide lock), so a sink never
// sees two lines at once and lines are never interleaved. A sink is handed views of the
// caller's source and text, valid for the one call only: a sink that keeps a line copies
// it (see LogRecord). An installed sink is owned by whoever installed it and must stay
// alive until it is uninstalled.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The default sink writes out the lines it holds once they pass this many bytes.
constexpr std::size_t kLogBufferBytes = 64 * 1024;

enum class LogLevel { Info, Warning, Error };

// "INFO", "WARN" or "ERROR".
const char* logLevelName(LogLevel level);

// One formatted log call as a sink sees it: views of text that lives on the caller's
// stack (or in its Logger) for the duration of LogSink::write only.
struct LogLine {
  LogLevel level;
  std::string_view source;
  std::string_view text;
};

// One log call as kept by a sink that records lines (a test capture): its own copies.
struct LogRecord {
  LogLevel level;
  std::string source;
  std::string text;
};

// The owned copy of `line`.
LogRecord recordOf(const LogLine& line);

class LogSink {
 public:
  virtual ~LogSink() = default;
  // Called with the process-wide log lock held; must not log itself.
  virtual void write(const LogLine& line) = 0;
};

// Installs `sink` for the whole process and returns the sink it replaces (null
// meaning the default sink). Installing null restores the default sink.
LogSink* installLogSink(LogSink* sink);

// Hands one line to the installed sink (what every Logger call ends in).
void writeLogLine(const LogLine& line);

// Writes out every line the default sink holds. Called when the outermost RequestScope
// closes (at the end of each request and periodic run) and before an up-call into the
// CIMOM (see CmpiBroker). The sink also writes out what it
// holds when it is destroyed (at exit, or at unload of the library that holds it).
void flushLogLines();

// Builds the process-wide sink state if it is not built yet. Every Logger
// constructor calls it, so the sinks outlive every object that holds a Logger,
// also objects that are themselves statics destroyed at exit or at unload.
void prepareLogSinks();
