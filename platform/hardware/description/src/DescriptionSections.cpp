/*
 * Carries parsed values over from one load to the next. Installing a load matches each section's
 * text to an existing slot or makes an unparsed one; resolving a name parses its slot at most once
 * and records the result as the value in force. Loads share slots, so a value parsed through one
 * load is there for another with the same text.
 */
#include "DescriptionSections.h"

#include "Logger.h"

#include <utility>

namespace hw {
namespace {

const LoadedSection* findLoaded(const DescriptionLoad& load, const std::string& name) {
  for (const LoadedSection& section : load.sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

}  // namespace

DescriptionSections::DescriptionSections(std::string sourceName, std::uint64_t generation)
    : _sourceName(std::move(sourceName)) {
  auto empty = std::make_shared<DescriptionLoad>();
  empty->generation = generation;
  _load = std::move(empty);
}

// The second lookup helps when a text comes back: if A was parsed, then B was installed but never
// asked for, a return to A finds A's slot without a parse.
std::shared_ptr<SectionSlot> DescriptionSections::reusableSlot(
    const DescriptionSection& section) const {
  const LoadedSection* before = findLoaded(*_load, section.name);
  if (before != nullptr && before->slot->text == section.text) return before->slot;
  const auto found = _inForce.find(section.name);
  if (found == _inForce.end()) return nullptr;
  for (const std::shared_ptr<SectionSlot>& slot : {found->second.slot, found->second.refused}) {
    if (slot && slot->text == section.text) return slot;
  }
  return nullptr;
}

void DescriptionSections::install(const SplitDescription& split, std::uint64_t& generation) {
  std::lock_guard<std::mutex> lock(_mutex);
  auto load = std::make_shared<DescriptionLoad>();
  // Equal counts plus the same slot under each name mean equal sections, since the split keeps one
  // section per name. Reordering members therefore does not count as a change.
  bool changed = split.sections.size() != _load->sections.size();
  for (const DescriptionSection& section : split.sections) {
    std::shared_ptr<SectionSlot> slot = reusableSlot(section);
    if (!slot) {
      slot = std::make_shared<SectionSlot>();
      // The slot needs its own copy because the section's text is only a view into the split's
      // buffer.
      slot->text = std::string(section.text);
    }
    const LoadedSection* before = findLoaded(*_load, section.name);
    changed = changed || before == nullptr || before->slot != slot;
    load->sections.push_back(
        LoadedSection{section.name, slot, section.linesBefore, section.column});
  }
  if (changed) ++generation;
  load->generation = changed ? generation : _load->generation;
  _load = std::move(load);
}

std::shared_ptr<const DescriptionLoad> DescriptionSections::current() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _load;
}

std::shared_ptr<const nlohmann::json> DescriptionSections::resolve(const DescriptionLoad& load,
                                                                   const std::string& name,
                                                                   const Logger& logger) {
  std::lock_guard<std::mutex> lock(_mutex);
  const LoadedSection* section = findLoaded(load, name);
  if (section == nullptr) {
    // Forgets the old value, so a bad text that appears after a reader saw the section absent does
    // not bring it back.
    _inForce[name] = InForce();
    return nullptr;
  }
  if (!section->slot->resolved) parseSlot(*section, logger);
  return section->slot->value;
}

void DescriptionSections::parseSlot(const LoadedSection& section, const Logger& logger) {
  SectionSlot& slot = *section.slot;
  DescriptionSection text;
  text.name = section.name;
  text.text = slot.text;
  text.linesBefore = section.linesBefore;
  text.column = section.column;
  nlohmann::json value;
  std::string reason;
  InForce& inForce = _inForce[section.name];
  if (DescriptionText::parseSection(text, value, reason)) {
    // Compares values, not texts: changing only white space gives a new slot but keeps the old
    // pointer.
    const bool same = inForce.value && *inForce.value == value;
    slot.value = same ? inForce.value : std::make_shared<const nlohmann::json>(std::move(value));
    inForce.slot = section.slot;
    inForce.value = slot.value;
    inForce.refused.reset();
  } else {
    if (!inForce.refused || inForce.refused->text != slot.text) {
      logger.error(
          "hardware description %s: section \"%s\" not used, the previous one stays in force: %s",
          _sourceName.c_str(), section.name.c_str(), reason.c_str());
    }
    inForce.refused = section.slot;
    slot.value = inForce.value;
  }
  // Set after a failure too, so a bad slot is not parsed again at each ask.
  slot.resolved = true;
}

}  // namespace hw
