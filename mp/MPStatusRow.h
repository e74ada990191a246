// MPStatusRow: the status of a management processor and of its controller, as its enabled
// state and the condition of its network interface (NIC) make it.
//
// One table for both classes: the processor publishes its own status and, when enabled, the
// NIC's as a second element; the controller publishes the own status alone. Plain data and a
// stateless function.
#pragma once

#include <string>

namespace ZEL {

struct MPStatusRow {
  // CIM EnabledState of a processor that is disabled, or whose state cannot be read.
  static constexpr int kDisabled = 3;
  static constexpr int kEnabled = 2;

  unsigned short ownStatus;  // OperationalStatus element 0, and the roll-up value
  bool hasNicElement;        // a disabled processor has none
  unsigned short nicStatus;  // OperationalStatus element 1
  unsigned short healthState;
  std::string text;     // "OK", "Degraded", "Error" or "Unknown"
  std::string nicText;  // the NIC's own text, when hasNicElement

  // The row for enabled state `enabledState` and NIC condition `nicCondition`.
  static MPStatusRow evaluate(int enabledState, int nicCondition);
};

}  // namespace ZEL
