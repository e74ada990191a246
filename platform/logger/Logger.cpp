// Logger: formats a call's text and hands it to the process-wide sink.
#include "Logger.h"

#include "LineText.h"
#include "LogSink.h"

#include <mutex>
#include <unordered_map>

namespace {

// The sources in use, each held weakly: a text lives as long as a logger holds it.
struct SourceTable {
  ~SourceTable();
  std::mutex lock;
  std::unordered_map<std::string, std::weak_ptr<const std::string>> texts;
};

// Set when the table is destroyed (at exit, or when a library holding this code is
// unloaded); constant-initialized, so it may still be read after that.
bool tableGone = false;

SourceTable::~SourceTable() {
  tableGone = true;
}

SourceTable& sourceTable() {
  static SourceTable table;
  return table;
}

}  // namespace

std::shared_ptr<const std::string> Logger::sharedSource(const std::string& source) {
  // A logger made while static objects are destroyed gets a text of its own.
  if (tableGone) return std::make_shared<const std::string>(source);
  SourceTable& table = sourceTable();
  const std::lock_guard<std::mutex> guard(table.lock);
  std::weak_ptr<const std::string>& slot = table.texts[source];
  std::shared_ptr<const std::string> text = slot.lock();
  if (text == nullptr) {
    text = std::make_shared<const std::string>(source);
    slot = text;
  }
  return text;
}

Logger::Logger() : _logSource(sharedSource(std::string())) {
  prepareLogSinks();
}

Logger::Logger(const std::string& logSource) : _logSource(sharedSource(logSource)) {
  prepareLogSinks();
}

Logger::Logger(const Logger& other) : _logSource(other._logSource) {
  prepareLogSinks();
}

Logger& Logger::operator=(const Logger& other) = default;

void Logger::appendLogSource(const std::string& suffix) {
  _logSource = sharedSource(*_logSource + suffix);
}

std::string Logger::formatText(const char* format, va_list args) {
  return std::string(LineText(format, args).view());
}

void Logger::log(LogLevel level, const char* format, va_list args) const {
  const LineText text(format, args);
  writeLogLine(LogLine{level, *_logSource, text.view()});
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
