/*
 * Looks the record's operating-system kind up in a small table; a failed read and a kind without a
 * row end in the same value, 0.
 */
#include "OSTypes.h"

namespace ZEL {
namespace {

struct OSTypeRow {
  int kind;
  unsigned short cimOSType;
};
const OSTypeRow kOSTypes[] = {{OPERATING_SYSTEM_HYPERVISOR, 39}, {OPERATING_SYSTEM_LINUX, 36}};
const unsigned short kUnknownOSType = 0;

}  // namespace

unsigned short cimOSTypeOf(const ComputerSystemMRADataObject& record) {
  operatingSystemEnum kind{};
  if (record.getOSType(kind) != 0) return kUnknownOSType;
  for (const OSTypeRow& row : kOSTypes) {
    if (row.kind == kind) return row.cimOSType;
  }
  return kUnknownOSType;
}

}  // namespace ZEL
