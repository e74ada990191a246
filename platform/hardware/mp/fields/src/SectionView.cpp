#include "hw/SectionView.h"

#include "Logger.h"
#include "hw/HardwareDescription.h"
#include "hw/ProblemReport.h"

#include <map>
#include <mutex>

namespace hw {
namespace {

// Per section: the load last checked, and the document whose version of the section is in
// force.
struct Accepted {
  std::uint64_t checkedGeneration = 0;
  std::shared_ptr<const nlohmann::json> document;
};

struct AcceptedSections {
  std::mutex mutex;
  std::map<std::string, Accepted> sections;
};

AcceptedSections& acceptedSections() {
  static AcceptedSections state;
  return state;
}

// The document whose version of `name` is in force, checking the snapshot's version first
// when this load was not checked yet.
std::shared_ptr<const nlohmann::json> inForce(Logger& logger, const std::string& name,
                                              SectionCheck check,
                                              const DescriptionSnapshot& snapshot) {
  AcceptedSections& state = acceptedSections();
  std::lock_guard<std::mutex> lock(state.mutex);
  Accepted& accepted = state.sections[name];
  if (accepted.document && accepted.checkedGeneration == snapshot.generation) {
    return accepted.document;
  }
  Findings findings;
  check(SectionReader::section(*snapshot.document, name, findings));
  accepted.checkedGeneration = snapshot.generation;
  ProblemReport::log(logger, snapshot.generation, findings.notes, "");
  if (findings.wrong.empty() || !accepted.document) {
    ProblemReport::log(logger, snapshot.generation, findings.wrong, "; the default applies");
    accepted.document = snapshot.document;
  } else {
    ProblemReport::log(logger, snapshot.generation, findings.wrong,
                       "; the previous \"" + name + "\" section stays in force");
  }
  return accepted.document;
}

}  // namespace

SectionView::SectionView(Logger& logger, const std::string& sectionName, SectionCheck check)
    : _logger(logger),
      _snapshot(HardwareDescription::current(logger)),
      _document(inForce(logger, sectionName, check, _snapshot)),
      _section(SectionReader::section(*_document, sectionName, _findings)) {}

SectionView::~SectionView() {
  try {
    ProblemReport::log(_logger, _snapshot.generation, _findings.wrong, "");
    ProblemReport::log(_logger, _snapshot.generation, _findings.notes, "");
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
