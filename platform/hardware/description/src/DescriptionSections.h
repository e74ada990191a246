// DescriptionSections: the top-level sections of the hardware description of one source, over
// the loads of that source, each parsed only when a reader first asks for it.
//
// install() takes the sections of a new load (their names and texts). A section whose text is
// byte-identical to its text in the load before, or to the text whose value is in force, keeps
// that slot and so its parsed value; any other text gets a new slot, parsed at the first
// resolve() that asks for it. A parse that gives the value in force keeps that value (the same
// pointer), so a reader can tell whether its section changed by comparing pointers. A section
// that does not parse, or holds a NUL in a string, is logged once (the source name and the
// reason) and its value in force stays: the one its readers were last given, or none (the
// section reads as absent) when there was no good one. Readers of other sections are not
// affected.
//
// Loads are shared with the snapshots that hold them and immutable but for the lazy parse of
// their slots. Thread-safe: one mutex guards the slots, the values in force and the load in
// force.
#pragma once

#include "DescriptionText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class Logger;

namespace hw {

// The text of one section and, once a reader asked for it, its value.
struct SectionSlot {
  std::string text;
  bool resolved = false;
  std::shared_ptr<const nlohmann::json> value;  // null: reads as absent
};

// One section of a load: where its text started in the load's text (for error messages).
struct LoadedSection {
  std::string name;
  std::shared_ptr<SectionSlot> slot;
  std::size_t linesBefore = 0;
  std::size_t column = 0;
};

// The sections of one load of the description, in the order of its text.
struct DescriptionLoad {
  std::vector<LoadedSection> sections;
  // Advances at every load whose sections differ in a name or a text from the load before.
  std::uint64_t generation = 0;
};

class DescriptionSections {
 public:
  // The sections of `sourceName` (as log lines name it), with no load yet: its load in force
  // has no sections and `generation`.
  DescriptionSections(std::string sourceName, std::uint64_t generation);
  DescriptionSections(const DescriptionSections&) = delete;
  DescriptionSections& operator=(const DescriptionSections&) = delete;

  // Makes `split` the load in force; `generation` (the loader's count) is advanced when its
  // sections differ from those of the load before.
  void install(const SplitDescription& split, std::uint64_t& generation);
  // The load in force; never null (no sections before the first install).
  std::shared_ptr<const DescriptionLoad> current() const;

  // The value of section `name` of `load` (a load of this source): parsed at the first ask,
  // null when the load has no such section or it was never good.
  std::shared_ptr<const nlohmann::json> resolve(const DescriptionLoad& load,
                                                const std::string& name, const Logger& logger);

 private:
  // What the readers of one section were last given.
  struct InForce {
    std::shared_ptr<SectionSlot> slot;  // the slot that gave `value` (null: none, or absent)
    std::shared_ptr<const nlohmann::json> value;
    std::shared_ptr<SectionSlot> refused;  // the slot last refused and logged, until a good one
  };

  std::shared_ptr<SectionSlot> reusableSlot(const DescriptionSection& section) const;
  void parseSlot(const LoadedSection& section, const Logger& logger);

  const std::string _sourceName;
  mutable std::mutex _mutex;
  std::shared_ptr<const DescriptionLoad> _load;
  std::map<std::string, InForce> _inForce;
};

}  // namespace hw
