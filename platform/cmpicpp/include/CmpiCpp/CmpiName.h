// CmpiName: a CIM name (namespace, class, property, method, role or host).
//
// Holds its own copy of the text, in the case it was given. Equality is CIM name
// equality: ASCII case-insensitive. A null C string makes the empty name.
#pragma once

#include <string>

namespace CmpiCpp {

class CmpiName {
 public:
  CmpiName() = default;
  CmpiName(const char* name) : _name(name != nullptr ? name : "") {}  // implicit by design
  CmpiName(const std::string& name) : _name(name) {}                  // implicit by design

  const std::string& str() const { return _name; }
  operator const std::string&() const { return _name; }  // implicit by design
  const char* c_str() const { return _name.c_str(); }
  bool empty() const { return _name.empty(); }

 private:
  std::string _name;
};

// ASCII case-insensitive comparison of two texts.
bool equalsIgnoreCase(const std::string& a, const std::string& b);

inline bool operator==(const CmpiName& a, const CmpiName& b) {
  return equalsIgnoreCase(a.str(), b.str());
}
inline bool operator!=(const CmpiName& a, const CmpiName& b) {
  return !(a == b);
}

}  // namespace CmpiCpp
