#include "hw/SectionView.h"

#include "Logger.h"
#include "hw/HardwareDescription.h"
#include "hw/ProblemReport.h"

#include <map>
#include <mutex>

namespace hw {
namespace {

// Per section: the value last checked, and the value in force (null: the section is absent).
struct Accepted {
  bool checked = false;
  std::shared_ptr<const nlohmann::json> checkedValue;
  std::shared_ptr<const nlohmann::json> value;
};

struct AcceptedSections {
  std::mutex mutex;
  std::map<std::string, Accepted> sections;
};

AcceptedSections& acceptedSections() {
  static AcceptedSections state;
  return state;
}

// The value of `name` in force, checking the snapshot's value first when it was not checked
// yet (the loader gives the same pointer for as long as the section's value stays).
std::shared_ptr<const nlohmann::json> inForce(Logger& logger, const std::string& name,
                                              SectionCheck check,
                                              const DescriptionSnapshot& snapshot) {
  std::shared_ptr<const nlohmann::json> value = snapshot.section(name, logger);
  AcceptedSections& state = acceptedSections();
  std::lock_guard<std::mutex> lock(state.mutex);
  Accepted& accepted = state.sections[name];
  if (accepted.checked && accepted.checkedValue == value) return accepted.value;
  Findings findings;
  check(SectionReader::section(value.get(), name, findings));
  const bool firstCheck = !accepted.checked;
  accepted.checked = true;
  accepted.checkedValue = value;
  ProblemReport::log(logger, snapshot.generation(), findings.notes, "");
  if (findings.wrong.empty() || firstCheck) {
    ProblemReport::log(logger, snapshot.generation(), findings.wrong, "; the default applies");
    accepted.value = std::move(value);
  } else {
    ProblemReport::log(logger, snapshot.generation(), findings.wrong,
                       "; the previous \"" + name + "\" section stays in force");
  }
  return accepted.value;
}

}  // namespace

SectionView::SectionView(Logger& logger, const std::string& sectionName, SectionCheck check)
    : _logger(logger),
      _snapshot(HardwareDescription::current(logger)),
      _value(inForce(logger, sectionName, check, _snapshot)),
      _section(SectionReader::section(_value.get(), sectionName, _findings)) {}

SectionView::~SectionView() {
  try {
    ProblemReport::log(_logger, _snapshot.generation(), _findings.wrong, "");
    ProblemReport::log(_logger, _snapshot.generation(), _findings.notes, "");
  } catch (...) {
    // Nothing may leave a destructor; a finding that cannot be logged is dropped.
  }
}

void SectionView::forgetForTests() {
  AcceptedSections& state = acceptedSections();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.sections.clear();
  ProblemReport::forgetForTests();
}

}  // namespace hw
