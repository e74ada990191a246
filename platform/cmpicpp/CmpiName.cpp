// CmpiName: CIM name equality.
#include "CmpiCpp/CmpiName.h"

#include <cstddef>

namespace CmpiCpp {

namespace {
// Only A to Z are folded, whatever the locale. Other bytes, such as those of UTF-8 multibyte
// characters, must match exactly.
char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool equalsIgnoreCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace CmpiCpp
