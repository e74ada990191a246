// Logger: formats a call's text and hands it to the process-wide sink.
#include "Logger.h"

#include "LineText.h"
#include "LogSink.h"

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
  return std::string(LineText(format, args).view());
}

void Logger::log(LogLevel level, const char* format, va_list args) const {
  const LineText text(format, args);
  writeLogLine(LogLine{level, _logSource, text.view()});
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
