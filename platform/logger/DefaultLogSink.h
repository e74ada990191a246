// DefaultLogSink: the sink in force when none is installed; it appends the lines to the
// file named by ZEL_LOG_FILE, or to standard error when the variable is unset or empty.
//
// Each log call becomes one line, "<ISO time> <LEVEL> <source>: <text>", appended to an
// in-memory buffer. The buffer is written out, whole lines in one write where it fits, by
// flush(): at the end of each request (the outermost RequestScope), when it grows past
// kLogBufferBytes, when an error line comes, and when the sink is destroyed (at exit or at
// unload of the library that holds it). A line written on a thread with no request open
// is written out at once, with whatever the buffer held before it.
//
// ZEL_LOG_FILE is read at each flush, so a changed name is followed from the next request
// on; the file is reopened when the name changes. A file that is refused (see
// files::openRegularFileForAppend) is said so in one line on standard error and not tried
// again until the name changes; the lines go to standard error meanwhile.
//
// The sink owns its buffer and the descriptor of the open log file. Not thread-safe: the
// registry calls it under the process-wide log lock only.
#pragma once

#include "LogSink.h"

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

class DefaultLogSink : public LogSink {
 public:
  DefaultLogSink() = default;
  ~DefaultLogSink() override;
  DefaultLogSink(const DefaultLogSink&) = delete;
  DefaultLogSink& operator=(const DefaultLogSink&) = delete;

  void write(const LogLine& line) override;

  // Writes out every line held; nothing when none is.
  void flush();

 private:
  // ".mmmZ", the milliseconds after the second's text in a stamp.
  static constexpr std::size_t kFractionBytes = 5;
  // Room for the second's text ("YYYY-MM-DDTHH:MM:SS" and a longer year) and the fraction.
  static constexpr std::size_t kStampBytes = 40;

  void appendLine(const LogLine& line);
  std::string_view stampNow();
  int target();
  int openLogFile(const std::string& name);
  void closeFile();

  std::string _pending;
  int _fd = -1;
  std::string _fileName;
  // The last stamp: the "YYYY-MM-DDTHH:MM:SS" text of the second _stampSecond (its first
  // _secondBytes bytes, reused within that second) and the fraction after it.
  std::time_t _stampSecond = -1;
  std::size_t _secondBytes = 0;
  char _stamp[kStampBytes] = {};
};
