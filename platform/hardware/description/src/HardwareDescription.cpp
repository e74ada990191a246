#include "hw/HardwareDescription.h"

#include "DescriptionFile.h"
#include "DescriptionText.h"
#include "Logger.h"
#include "RequestScope.h"
#include "SampleText.h"

#include <cstdlib>
#include <memory>
#include <mutex>

namespace hw {
namespace {

const char* const kEnvironmentVariable = "ZEL_HARDWARE_DESCRIPTION";
const char* const kSampleName = "<embedded sample>";
const char* const kTestName = "<test text>";

enum class SourceKind { None, Sample, File, Test };

// Everything the loader keeps, guarded by `mutex`. The document in force is replaced, never
// changed, so snapshots handed out stay valid and immutable.
struct LoaderState {
  std::mutex mutex;
  std::shared_ptr<const nlohmann::json> document =
      std::make_shared<const nlohmann::json>(nlohmann::json::object());
  std::uint64_t generation = 0;

  // The source the document came from, and what is known about it.
  SourceKind kind = SourceKind::None;
  std::string filePath;
  bool sourceLoaded = false;  // a document was installed from this source
  std::unique_ptr<DescriptionFile> file;
  std::string handledTestText;

  bool testMode = false;
  std::string testText;
};

LoaderState& loaderState() {
  static LoaderState state;
  return state;
}

std::string namedFile() {
  const char* value = std::getenv(kEnvironmentVariable);
  return value != nullptr ? std::string(value) : std::string();
}

void install(LoaderState& state, nlohmann::json document) {
  state.sourceLoaded = true;
  if (*state.document == document) return;
  state.document = std::make_shared<const nlohmann::json>(std::move(document));
  ++state.generation;
}

// A source whose first load failed serves the empty description.
void installEmptyIfFirst(LoaderState& state) {
  if (!state.sourceLoaded) install(state, nlohmann::json::object());
}

void switchTo(LoaderState& state, SourceKind kind, const std::string& path) {
  if (state.kind == kind && state.filePath == path) return;
  state.kind = kind;
  state.filePath = path;
  state.sourceLoaded = false;
  state.file.reset();
  state.handledTestText.clear();
}

void loadText(LoaderState& state, Logger& logger, const std::string& text, const char* name) {
  nlohmann::json document;
  std::string reason;
  if (DescriptionText::parse(text, document, reason)) {
    install(state, std::move(document));
    return;
  }
  logger.error("hardware description %s not used: %s", name, reason.c_str());
  installEmptyIfFirst(state);
}

void refreshFromTest(LoaderState& state, Logger& logger) {
  switchTo(state, SourceKind::Test, std::string());
  if (state.sourceLoaded && state.handledTestText == state.testText) return;
  state.handledTestText = state.testText;
  loadText(state, logger, state.testText, kTestName);
}

void refreshFromSample(LoaderState& state, Logger& logger) {
  switchTo(state, SourceKind::Sample, std::string());
  if (!state.sourceLoaded) loadText(state, logger, HardwareDescription::sampleText(), kSampleName);
}

void refreshFromFile(LoaderState& state, Logger& logger, const std::string& path) {
  switchTo(state, SourceKind::File, path);
  if (!state.file) state.file = std::make_unique<DescriptionFile>(path);
  nlohmann::json document;
  switch (state.file->poll(logger, document)) {
    case DescriptionFile::Outcome::Loaded:
      install(state, std::move(document));
      break;
    case DescriptionFile::Outcome::Missing:
    case DescriptionFile::Outcome::Rejected:
      installEmptyIfFirst(state);
      break;
    case DescriptionFile::Outcome::Unchanged:
      break;
  }
}

// The description in force, looked at now.
DescriptionSnapshot lookAtSource(Logger& logger) {
  LoaderState& state = loaderState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.testMode) {
    refreshFromTest(state, logger);
  } else {
    const std::string path = namedFile();
    if (path.empty()) {
      refreshFromSample(state, logger);
    } else {
      refreshFromFile(state, logger, path);
    }
  }
  DescriptionSnapshot snapshot;
  snapshot.document = state.document;
  snapshot.generation = state.generation;
  return snapshot;
}

}  // namespace

DescriptionSnapshot HardwareDescription::current(Logger& logger) {
  static const char tag = 0;
  return RequestScope::perRequest<DescriptionSnapshot>(&tag,
                                                       [&logger] { return lookAtSource(logger); });
}

std::string HardwareDescription::sourceName() {
  LoaderState& state = loaderState();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.testMode) return kTestName;
  const std::string path = namedFile();
  return path.empty() ? std::string(kSampleName) : path;
}

const std::string& HardwareDescription::sampleText() {
  static const std::string text = embeddedSampleText();
  return text;
}

void HardwareDescription::setTextForTests(const std::string& jsonText) {
  LoaderState& state = loaderState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.testMode = true;
  state.testText = jsonText;
}

void HardwareDescription::resetForTests() {
  LoaderState& state = loaderState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.testMode = false;
  state.testText.clear();
  switchTo(state, SourceKind::None, std::string());
  DescriptionFile::setClockForTests(0);
}

std::uint64_t HardwareDescription::fileReadsForTests() {
  return DescriptionFile::readsForTests();
}

void HardwareDescription::setClockForTests(std::int64_t seconds) {
  DescriptionFile::setClockForTests(seconds);
}

}  // namespace hw
