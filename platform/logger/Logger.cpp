// Logger: formats a call's text and hands it to the process-wide sink.
#include "Logger.h"

#include "LogSink.h"

#include <cstdio>
#include <vector>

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
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
  va_list fill;
  va_copy(fill, args);
  std::vsnprintf(buffer.data(), buffer.size(), format, fill);
  va_end(fill);
  return std::string(buffer.data(), static_cast<std::size_t>(length));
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
