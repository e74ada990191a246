// Logger: formats a call's text and hands it to the process-wide sink.
#include "Logger.h"

#include "LogSink.h"

#include <cstddef>
#include <cstdio>

namespace {

// The longest line formatted in one pass, its terminating NUL included.
constexpr std::size_t kInlineLineBytes = 512;

}  // namespace

Logger::Logger() {
  prepareLogSinks();
}

Logger::Logger(const std::string& logSource) : _logSource(logSource) {
  prepareLogSinks();
}

Logger::Logger(const Logger& other) : _logSource(other._logSource) {
  prepareLogSinks();
}

Logger& Logger::operator=(const Logger& other) = default;

void Logger::appendLogSource(const std::string& suffix) {
  _logSource += suffix;
}

std::string Logger::formatText(const char* format, va_list args) {
  // Most lines fit the buffer on the stack: one formatting pass and one allocation. A longer
  // line is formatted a second time into a string of its measured length.
  char line[kInlineLineBytes];
  va_list first;
  va_copy(first, args);
  const int length = std::vsnprintf(line, sizeof line, format, first);
  va_end(first);
  if (length <= 0) return std::string();
  const std::size_t size = static_cast<std::size_t>(length);
  if (size < sizeof line) return std::string(line, size);
  std::string text(size, '\0');
  va_list again;
  va_copy(again, args);
  std::vsnprintf(&text[0], size + 1, format, again);
  va_end(again);
  return text;
}

void Logger::log(LogLevel level, const char* format, va_list args) const {
  writeLogRecord(LogRecord{level, _logSource, formatText(format, args)});
}

void Logger::info(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  log(LogLevel::Info, format, args);
  va_end(args);
}

void Logger::warn(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  log(LogLevel::Warning, format, args);
  va_end(args);
}

void Logger::error(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  log(LogLevel::Error, format, args);
  va_end(args);
}
