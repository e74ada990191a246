/*
 * Maps an enabled state and a NIC condition to one status row. For example, enabled state 2 with
 * condition 5 gives own and NIC status 3, health 10, "Degraded" and "NIC disconnected".
 */
#include "MPStatusRow.h"

namespace ZEL {
namespace {

struct NicRow {
  int nicCondition;
  unsigned short ownStatus;
  unsigned short nicStatus;  // 10 Stopped, 15 Dormant
  unsigned short healthState;
  const char* text;
  const char* nicText;
};

const NicRow kNicRows[] = {
    {2, 2, 2, 5, "OK", "OK"},
    {3, 2, 10, 5, "OK", "NIC is disabled"},
    {4, 2, 15, 5, "OK", "Not in use, MP is utilizing host NIC"},
    {5, 3, 3, 10, "Degraded", "NIC disconnected"},
    {6, 6, 6, 20, "Error", "NIC failed"},
};
// Used when no table row matches, such as condition 9.
const NicRow kUnknownNic = {0, 0, 0, 0, "Unknown", "Unknown"};

const unsigned short kOk = 2;
const unsigned short kHealthOk = 5;

}  // namespace

MPStatusRow MPStatusRow::evaluate(int enabledState, int nicCondition) {
  // Disabled wins over the NIC: the row is OK without a NIC element, whatever the condition.
  if (enabledState == kDisabled) return MPStatusRow{kOk, false, 0, kHealthOk, "OK", std::string()};
  const NicRow* row = &kUnknownNic;
  // The conditions in the table are distinct, so at most one row matches.
  for (const NicRow& each : kNicRows) {
    if (each.nicCondition == nicCondition) row = &each;
  }
  return MPStatusRow{row->ownStatus,   true,      row->nicStatus,
                     row->healthState, row->text, row->nicText};
}

}  // namespace ZEL
