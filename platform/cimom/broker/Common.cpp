/*
 * Folds ASCII case by hand, so the result does not depend on the locale, and builds CMPIData
 * values that carry only a state.
 */
#include "Common.h"

#include <cstring>

namespace cimom::detail {

namespace {
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool sameName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) {
    return false;
  }
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (lower(*a) != lower(*b)) {
      return false;
    }
  }
  // One name has ended here: "Key" against "KeyName" compares '\0' with 'N' and is unequal.
  return *a == *b;
}

CMPIData stateOnlyData(unsigned state) {
  CMPIData data;
  std::memset(&data, 0, sizeof data);
  data.type = CMPI_null;
  data.state = static_cast<CMPIValueState>(state);
  return data;
}

}  // namespace cimom::detail
