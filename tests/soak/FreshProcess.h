// FreshProcess: the model a new process finds on the hardware description in force.
//
// spawn() starts this test program again (/proc/self/exe) with kOption and a file
// name, in this process's environment with some variables replaced, waits for it and
// reads the snapshot it wrote. In the new process main() hands kOption to serve(),
// which makes a SoakHost (so the libraries discover the hardware on their first
// request), subscribes, runs one round of the periodic work, writes the snapshot of
// the model and ends; its exit status says whether all of that succeeded, and under
// AddressSanitizer also whether anything leaked.
//
// Plain functions; spawn() is called with no other thread of the caller running.
#pragma once

#include "ModelSnapshot.h"

#include <string>
#include <utility>
#include <vector>

namespace soak {

class FreshProcess {
 public:
  static constexpr const char* kOption = "--soak-fresh-model";

  struct Result {
    bool exitedCleanly = false;
    std::string status;  // how the process ended, for messages
    ModelSnapshot snapshot;
  };

  using Environment = std::vector<std::pair<std::string, std::string>>;
  // Runs the new process with `replaced` set in its environment; its snapshot goes
  // through `modelFile`.
  static Result spawn(const std::string& modelFile, const Environment& replaced);

  // The new process's work; returns its exit status.
  static int serve(const std::string& modelFile);
};

}  // namespace soak
