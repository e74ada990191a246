// VeloraArrayTestHooks: what the storage data source recorded of the calls made on it, for
// tests only; the system never calls these.
//
// Reading a hook never reloads the description and never changes a counter.
#pragma once

#include <string>
#include <vector>

class VeloraArrayController;

// The last identify call made on one controller.
struct VeloraArrayIdentifyCall {
  enum Kind { kNone, kAllDisks, kListedDisks };
  Kind kind = kNone;  // kNone: no identify call yet
  unsigned int duration = 0;
  // The serial numbers of the disks the call was about, in order (for kAllDisks the
  // controller's current disks).
  std::vector<std::string> serialNumbers;
  int result = 0;
  unsigned int callCount = 0;  // identify calls on this controller so far, of both kinds
};

// The three change counters of one controller and the values the system consumed.
struct VeloraArrayCounters {
  unsigned int controllerData = 0;
  unsigned int consumedControllerData = 0;
  unsigned int diskVector = 0;
  unsigned int consumedDiskVector = 0;
  unsigned int possibleSignificantDiskVectorChange = 0;
  unsigned int consumedPossibleSignificantDiskVectorChange = 0;
};

class VeloraArrayTestHooks {
 public:
  static VeloraArrayIdentifyCall lastIdentifyCall(const VeloraArrayController& controller);
  static VeloraArrayCounters counters(const VeloraArrayController& controller);
};
