// ProblemReport: logs what a data source could not use of the hardware description, once per
// loaded description.
//
// The same description is read at every walk and refresh, so the same finding would come up
// again and again; each distinct finding is logged once (as a warning, with the description's
// source name and `consequence` after it) until a changed description is loaded.
// Process-wide and thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Logger;

namespace hw {

class ProblemReport {
 public:
  static void log(const Logger& logger, std::uint64_t generation,
                  const std::vector<std::string>& findings, const std::string& consequence);
  // Forgets what was logged, so that the next finding is logged again. For tests.
  static void forgetForTests();

  ProblemReport() = delete;
};

}  // namespace hw
