#include "StorageSource.h"

#include "hw/HardwareDescription.h"

#include <map>
#include <utility>

StorageSource::StorageSource(const Logger& logger) : _logger(logger) {}

namespace {

// The storage section of `document` (null when there is none, or no document).
const nlohmann::json* storageOf(const std::shared_ptr<const nlohmann::json>& document) {
  return document ? StorageDescription::section(*document) : nullptr;
}

// Whether the storage sections of two documents are equal, compared where they lie.
bool sameSection(const std::shared_ptr<const nlohmann::json>& earlier,
                 const std::shared_ptr<const nlohmann::json>& later) {
  if (earlier == later) return true;
  const nlohmann::json* before = storageOf(earlier);
  const nlohmann::json* after = storageOf(later);
  if (before == nullptr || after == nullptr) return before == after;
  return *before == *after;
}

}  // namespace

void StorageSource::loadControllers() {
  const hw::DescriptionSnapshot snapshot = hw::HardwareDescription::current(_logger);
  _document = snapshot.document;
  std::vector<ControllerDescription> controllers;
  readControllers(_document, controllers);
  for (ControllerDescription& controller : controllers) {
    ControllerState state;
    state.description = std::move(controller);
    _states.push_back(std::move(state));
  }
  if (_states.empty()) {
    const std::string source = hw::HardwareDescription::sourceName();
    _logger.error("no storage controllers in hardware description %s", source.c_str());
  }
}

void StorageSource::refresh() {
  const hw::DescriptionSnapshot snapshot = hw::HardwareDescription::current(_logger);
  if (snapshot.document == _document) return;
  _document = snapshot.document;
  std::vector<ControllerDescription> controllers;
  if (!readControllers(_document, controllers)) return;
  for (ControllerState& state : _states) {
    for (ControllerDescription& controller : controllers) {
      if (controller.identity == state.description.identity) {
        applyEdit(state, std::move(controller));
        break;
      }
    }
  }
}

bool StorageSource::readControllers(const std::shared_ptr<const nlohmann::json>& document,
                                    std::vector<ControllerDescription>& controllers) {
  std::map<std::string, int> numbers;
  for (std::size_t i = 0; i < _states.size(); ++i) {
    numbers[_states[i].description.identity] = _states[i].description.controllerNumber;
  }
  ReadProblems problems;
  const bool good = StorageDescription::read(*document, numbers, controllers, problems);
  const std::string source = hw::HardwareDescription::sourceName();
  if (!good) {
    if (!_rejected || !sameSection(_rejectedDocument, document)) {
      _logger.error("hardware description %s: storage section not used (%zu problems), %s",
                    source.c_str(), problems.refusals.size(), problems.refusals.front().c_str());
      _rejected = true;
      _rejectedDocument = document;
    }
    return false;
  }
  _rejected = false;
  if (!sameSection(_reportedDocument, document)) {
    for (const std::string& error : problems.errors) {
      _logger.error("hardware description %s: %s; the default is used", source.c_str(),
                    error.c_str());
    }
    for (const std::string& warning : problems.warnings) {
      _logger.warn("hardware description %s: %s", source.c_str(), warning.c_str());
    }
    _reportedDocument = document;
  }
  return true;
}

void StorageSource::applyEdit(ControllerState& state, ControllerDescription fresh) {
  const ControllerDescription& old = state.description;
  if (fresh.dataForm != old.dataForm || fresh.bumpData != old.bumpData) {
    ++state.controllerDataCount;
  }
  if (fresh.physicalDisksForm != old.physicalDisksForm ||
      fresh.logicalDisksForm != old.logicalDisksForm ||
      fresh.enclosuresForm != old.enclosuresForm || fresh.bumpDisks != old.bumpDisks) {
    ++state.diskVectorCount;
  }
  if (fresh.diskIdentitiesForm != old.diskIdentitiesForm ||
      fresh.bumpSignificant != old.bumpSignificant) {
    ++state.significantCount;
  }
  state.description = std::move(fresh);
}
