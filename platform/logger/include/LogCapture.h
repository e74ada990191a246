// LogCapture: a sink that records every log call, for tests.
//
// Constructing a LogCapture installs it as the process-wide sink; destroying it
// puts back the sink it replaced. It keeps a copy (level, source, text) of each call,
// and may be read from any thread while other threads log.
#pragma once

#include "LogSink.h"

#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void write(const LogLine& line) override;

  std::vector<LogRecord> records() const;
  // The texts of the records at `level`, in order.
  std::vector<std::string> texts(LogLevel level) const;
  // Number of records at `level` whose text contains `fragment`.
  std::size_t count(LogLevel level, const std::string& fragment) const;
  void clear();

 private:
  mutable std::mutex _mutex;
  std::vector<LogRecord> _records;
  LogSink* _previous;
};
