/*
 * Picks the source of the hardware description (test text, the file named by an environment
 * variable, or the embedded sample) and hands out snapshots of its sections. Each look takes one
 * mutex, chooses the source anew, and lets the matching refresh function call switchTo() before
 * anything is loaded, because a change of source discards what was known about the old one. Text
 * that splits is installed. Text that is refused leaves the sections already installed from that
 * source in force, or installs an empty description when there are none.
 */
#include "hw/HardwareDescription.h"

#include "DescriptionFile.h"
#include "DescriptionSections.h"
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

// Everything the loader keeps, guarded by `mutex`. The sections of each source are kept by a
// DescriptionSections of their own, made anew at each switch of source, so a new source starts
// without values in force; snapshots handed out keep theirs alive.
struct LoaderState {
  std::mutex mutex;
  // Carried on across switches of source, which raise it, and not restarted by resetForTests().
  std::uint64_t generation = 0;
  std::shared_ptr<DescriptionSections> sections =
      std::make_shared<DescriptionSections>(std::string(), generation);

  // The source the sections came from, and what is known about it.
  SourceKind kind = SourceKind::None;
  std::string filePath;
  bool sourceLoaded = false;  // a load was installed from this source
  std::unique_ptr<DescriptionFile> file;
  // The last test text tried, whether it was accepted or refused.
  std::string handledTestText;

  bool testMode = false;
  std::string testText;
};

LoaderState& loaderState() {
  static LoaderState state;
  return state;
}

// Read at each look, so a changed variable takes effect at the next one. Unset and empty both give
// an empty string, which selects the sample.
std::string namedFile() {
  const char* value = std::getenv(kEnvironmentVariable);
  return value != nullptr ? std::string(value) : std::string();
}

void install(LoaderState& state, const SplitDescription& split) {
  // Set for the empty description too, so a source that keeps failing gets that one installed only
  // once.
  state.sourceLoaded = true;
  state.sections->install(split, state.generation);
}

// A source whose first load failed serves the empty description.
void installEmptyIfFirst(LoaderState& state) {
  // A file that loaded well and is then broken by an edit keeps its earlier sections.
  if (!state.sourceLoaded) install(state, SplitDescription());
}

std::string nameOf(SourceKind kind, const std::string& path) {
  switch (kind) {
    case SourceKind::Sample:
      return kSampleName;
    case SourceKind::Test:
      return kTestName;
    case SourceKind::File:
      return path;
    case SourceKind::None:
      break;
  }
  return std::string();
}

void switchTo(LoaderState& state, SourceKind kind, const std::string& path) {
  // The path counts as well as the kind: going from one file to another is a switch, while looking
  // at the same file again keeps its state.
  if (state.kind == kind && state.filePath == path) return;
  state.kind = kind;
  state.filePath = path;
  state.sourceLoaded = false;
  state.file.reset();
  state.handledTestText.clear();
  state.sections = std::make_shared<DescriptionSections>(nameOf(kind, path), ++state.generation);
}

void loadText(LoaderState& state, Logger& logger, const std::string& text, const char* name) {
  SplitDescription split;
  std::string reason;
  if (DescriptionText::split(text, split, reason)) {
    // The views in `split` may point into `text`, so the install happens while both are alive.
    install(state, split);
    return;
  }
  logger.error("hardware description %s not used: %s", name, reason.c_str());
  installEmptyIfFirst(state);
}

void refreshFromTest(LoaderState& state, Logger& logger) {
  switchTo(state, SourceKind::Test, std::string());
  // Equal texts alone are not enough: right after a switch handledTestText is empty, and an empty
  // test text would match it with nothing installed yet.
  if (state.sourceLoaded && state.handledTestText == state.testText) return;
  // Noted before the load, so a refused text is logged once and not at each look.
  state.handledTestText = state.testText;
  loadText(state, logger, state.testText, kTestName);
}

void refreshFromSample(LoaderState& state, Logger& logger) {
  switchTo(state, SourceKind::Sample, std::string());
  // The sample never changes, so one attempt per switch is enough, even a refused one.
  if (!state.sourceLoaded) loadText(state, logger, HardwareDescription::sampleText(), kSampleName);
}

void refreshFromFile(LoaderState& state, Logger& logger, const std::string& path) {
  switchTo(state, SourceKind::File, path);
  // Kept from look to look, since poll() reports changes relative to earlier polls; switchTo()
  // drops it when the path changes.
  if (!state.file) state.file = std::make_unique<DescriptionFile>(path);
  SplitDescription split;
  switch (state.file->poll(logger, split)) {
    case DescriptionFile::Outcome::Loaded:
      install(state, split);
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
  // Held through loading and the making of the snapshot, so no other thread can switch the source
  // between the two.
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
  return DescriptionSnapshot(state.sections, state.sections->current());
}

}  // namespace

DescriptionSnapshot HardwareDescription::current(Logger& logger) {
  // Only the address is used, as a key; static keeps it the same for each call.
  static const char tag = 0;
  return RequestScope::perRequest<DescriptionSnapshot>(&tag,
                                                       [&logger] { return lookAtSource(logger); });
}

// Names the source chosen by the settings now, without loading it, so it can differ from the
// source of a snapshot taken earlier.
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
  // Nothing is split here; the next look at the source loads the text and logs a refusal.
  state.testMode = true;
  state.testText = jsonText;
}

void HardwareDescription::resetForTests() {
  LoaderState& state = loaderState();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.testMode = false;
  state.testText.clear();
  // Leaving the kind at None makes the next look a switch, so even the same source is loaded
  // afresh.
  switchTo(state, SourceKind::None, std::string());
  DescriptionFile::setClockForTests(0);
}

std::uint64_t HardwareDescription::parsesForTests() {
  return DescriptionText::parsesForTests();
}

std::uint64_t HardwareDescription::fileReadsForTests() {
  return DescriptionFile::readsForTests();
}

void HardwareDescription::setClockForTests(std::int64_t seconds) {
  DescriptionFile::setClockForTests(seconds);
}

}  // namespace hw
