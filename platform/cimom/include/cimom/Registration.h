// cimom::RegisteredClass and the registration file reader.
//
// A registration file tells the object manager which provider, in which
// library, serves which class in which namespaces, and through which MI types.
// One stanza per class:
//
//   # comment
//   [TST_Widget]
//   provider:  TestProvider
//   location:  cimom_testprovider      (found as libcimom_testprovider.so)
//   type:      instance method         (any of instance association method indication)
//   namespace: root/test               (repeatable; several names may share a line)
//   autostart: true                    (optional: instances describe periodic work)
//
// The reader returns plain values owned by the caller; a malformed file throws
// RegistrationError naming the file and line.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace cimom {

enum class MIType { Instance, Association, Method, Indication };

// "instance", "association", "method" or "indication".
const char* miTypeName(MIType type);

struct RegisteredClass {
  std::string className;
  std::string provider;
  std::string location;
  std::vector<MIType> types;
  std::vector<std::string> namespaces;
  bool autostart = false;
  std::string file;  // where the stanza was read, for messages
  int line = 0;      // line of the stanza's [ClassName]

  bool serves(MIType type) const;
  bool inNamespace(const std::string& ns) const;  // case-insensitive
};

class RegistrationError : public std::runtime_error {
 public:
  RegistrationError(const std::string& file, int line, const std::string& what);
  const std::string& file() const { return _file; }
  int line() const { return _line; }

 private:
  std::string _file;
  int _line;
};

// Parses registration text; `fileName` is used in error messages only.
std::vector<RegisteredClass> parseRegistration(std::istream& in, const std::string& fileName);

// Reads and parses a registration file; an unreadable file is an error at line 0.
std::vector<RegisteredClass> readRegistration(const std::string& path);

// Case-insensitive comparison of CIM names (classes, namespaces, properties).
bool sameCimName(const std::string& a, const std::string& b);

}  // namespace cimom
