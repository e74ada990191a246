// Small helpers shared by every function table of the broker: status values,
// CIM name comparison and the CMPIData returned by a failed call.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

namespace cimom::detail {

// The ftVersion of every object function table (CMPI 2.0).
constexpr int kFtVersion = 200;

inline CMPIStatus makeStatus(CMPIrc code) {
  CMPIStatus status;
  status.rc = code;
  status.msg = nullptr;
  return status;
}

// Sets *rc when the caller asked for a status (rc may be null).
inline void setStatus(CMPIStatus* rc, CMPIrc code) {
  if (rc != nullptr) {
    *rc = makeStatus(code);
  }
}

// CIM names compare case-insensitively (ASCII). A null name equals nothing.
bool sameName(const char* a, const char* b);

// A CMPIData of type CMPI_null with the given state and a zeroed value.
CMPIData stateOnlyData(unsigned state);
// What a lookup of a missing name returns.
inline CMPIData notFoundData() {
  return stateOnlyData(CMPI_nullValue | CMPI_notFound);
}
// What a failed call that yields a CMPIData returns.
inline CMPIData badData() {
  return stateOnlyData(CMPI_nullValue | CMPI_badValue);
}

// A non-empty name: property, key, argument and context entry names must be.
inline bool validName(const char* name) {
  return name != nullptr && name[0] != '\0';
}

}  // namespace cimom::detail
