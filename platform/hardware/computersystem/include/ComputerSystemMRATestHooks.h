// ComputerSystemMRATestHooks: what the system asked of the simulated computer-system library
// that leaves no trace in its instances. For tests only; the system never includes this.
//
// Process-wide and thread-safe.
#pragma once

class ComputerSystemMRATestHooks {
 public:
  // The number of ComputerSystemMRA::getUpdatedData calls since the last reset.
  static unsigned updatedDataCalls();
  static void reset();

  ComputerSystemMRATestHooks() = delete;

 private:
  friend class ComputerSystemMRA;
  static void noteUpdatedData();
};
