// SectionView: one look at a library's section of the hardware description in force.
//
// Constructing a view asks HardwareDescription::current(), which reloads the description when
// its source changed, and then for the section, which is parsed only when its text changed. The
// first view of each new value of the section (a new pointer) runs the library's check,
// which reads the whole section as the library does: when it finds values of the wrong type,
// they are logged (once per load, with the source name) and the section as it was last
// accepted stays in force; a section that was never accepted before is used as it is, each
// wrong value giving its default. Fields that nothing reads are logged and ignored. The view
// keeps the section in force alive for its lifetime; it is used by one thread within one call
// and neither copied nor kept.
#pragma once

#include "hw/HardwareDescription.h"
#include "hw/SectionReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

class Logger;

namespace hw {

// Reads every field of a section that its library reads, with the library's readers.
using SectionCheck = void (*)(const SectionReader& section);

class SectionView {
 public:
  SectionView(Logger& logger, const std::string& sectionName, SectionCheck check);
  ~SectionView();
  SectionView(const SectionView&) = delete;
  SectionView& operator=(const SectionView&) = delete;

  const SectionReader& section() const { return _section; }
  // The section's "absent" switch: the library is not installed.
  bool absent() const { return _section.flag("absent", false); }

  // Forgets which version of each section was last accepted, and which findings were logged.
  // For tests.
  static void forgetForTests();

 private:
  Logger& _logger;
  DescriptionSnapshot _snapshot;
  // The value of the section in force (the snapshot's, or an earlier one; null: absent).
  std::shared_ptr<const nlohmann::json> _value;
  Findings _findings;
  SectionReader _section;
};

}  // namespace hw
