/*
 * Loads the storage section of the hardware description and turns it into one ControllerState per
 * controller, then keeps those states in step with later edits. loadControllers() fills the list
 * once; refresh() afterwards updates the entries in place, so a controller's index stays valid.
 * Both go through readControllers(), which also decides what is logged, and refresh() hands each
 * matched controller to applyEdit(), which advances the change counters.
 */
#include "StorageSource.h"

#include "hw/HardwareDescription.h"

#include <map>
#include <utility>

namespace {

// What a description without a storage section is compared as.
const nlohmann::json& noSection() {
  static const nlohmann::json none;
  return none;
}

}  // namespace

StorageSource::StorageSource(const Logger& logger) : _logger(logger) {}

void StorageSource::loadControllers() {
  const hw::DescriptionSnapshot snapshot = hw::HardwareDescription::current(_logger);
  _section = snapshot.section(StorageDescription::kSection, _logger);
  std::vector<ControllerDescription> controllers;
  readControllers(_section.get(), controllers);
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
  std::shared_ptr<const nlohmann::json> section =
      snapshot.section(StorageDescription::kSection, _logger);
  // Pointer equality is enough to skip the work. The new pointer is kept even if the section is
  // then refused, so a bad section is parsed once and the previous descriptions stay in force.
  if (section == _section) return;
  _section = std::move(section);
  std::vector<ControllerDescription> controllers;
  if (!readControllers(_section.get(), controllers)) return;
  for (ControllerState& state : _states) {
    for (ControllerDescription& controller : controllers) {
      // Matching is by identity, not position, so reordering the list changes nothing. A
      // controller that is gone from the section keeps its last description, and a newly added one
      // is ignored.
      if (controller.identity == state.description.identity) {
        applyEdit(state, std::move(controller));
        break;
      }
    }
  }
}

bool StorageSource::readControllers(const nlohmann::json* found,
                                    std::vector<ControllerDescription>& controllers) {
  // Known identities keep the numbers they already have; on the first load the map is empty.
  std::map<std::string, int> numbers;
  for (std::size_t i = 0; i < _states.size(); ++i) {
    numbers[_states[i].description.identity] = _states[i].description.controllerNumber;
  }
  ReadProblems problems;
  const bool good = StorageDescription::read(found, numbers, controllers, problems);
  const nlohmann::json& section = found != nullptr ? *found : noSection();
  const std::string source = hw::HardwareDescription::sourceName();
  if (!good) {
    if (!_rejected || section != _rejectedSection) {
      _logger.error("hardware description %s: storage section not used (%zu problems), %s",
                    source.c_str(), problems.refusals.size(), problems.refusals.front().c_str());
      _rejected = true;
      _rejectedSection = section;
    }
    return false;
  }
  // Forgetting the refusal means the same bad section is logged again if it returns after a usable
  // one.
  _rejected = false;
  if (problems.errors.empty() && problems.warnings.empty()) {
    _reported = false;
    _reportedSection = nullptr;
    return true;
  }
  if (!_reported || section != _reportedSection) {
    for (const std::string& error : problems.errors) {
      _logger.error("hardware description %s: %s; the default is used", source.c_str(),
                    error.c_str());
    }
    for (const std::string& warning : problems.warnings) {
      _logger.warn("hardware description %s: %s", source.c_str(), warning.c_str());
    }
    _reported = true;
    _reportedSection = section;
  }
  return true;
}

// Each counter moves by at most one per edit: if both the disk and enclosure forms differ,
// diskVectorCount goes from 1 to 2. A changed bump value advances its counter even when the forms
// are equal.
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
  // Must come last, because `old` refers to the description replaced here.
  state.description = std::move(fresh);
}
