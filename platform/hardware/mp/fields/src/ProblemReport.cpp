/*
 * Logs each finding once per description generation, however many calls meet it again. The texts
 * already logged are shared by the whole process under one mutex.
 */
#include "hw/ProblemReport.h"

#include "Logger.h"
#include "hw/HardwareDescription.h"

#include <mutex>
#include <set>

namespace hw {
namespace {

struct Reported {
  std::mutex mutex;
  std::uint64_t generation = 0;
  std::set<std::string> findings;
};

Reported& reported() {
  static Reported state;
  return state;
}

}  // namespace

void ProblemReport::log(const Logger& logger, std::uint64_t generation,
                        const std::vector<std::string>& findings, const std::string& consequence) {
  if (findings.empty()) return;
  const std::string source = HardwareDescription::sourceName();
  Reported& state = reported();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.generation != generation) {
    state.generation = generation;
    state.findings.clear();
  }
  for (const std::string& finding : findings) {
    // The consequence is not part of the key: SectionView's check logs a finding with its
    // consequence first, and the plain repeat from its destructor is then dropped.
    if (!state.findings.insert(finding).second) continue;
    logger.warn("hardware description %s: %s%s", source.c_str(), finding.c_str(),
                consequence.c_str());
  }
}

void ProblemReport::forgetForTests() {
  Reported& state = reported();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.findings.clear();
}

}  // namespace hw
