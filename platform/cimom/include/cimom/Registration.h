// cimom::RegisteredClass and the registration file reader.
//
// A registration file tells the object manager which provider, in which
// library, serves which class in which namespaces, and through which MI types,
// and optionally where the class definitions are. Before the first stanza:
//
//   schema:    classes.mof more.mof    (repeatable: class definition files,
//                                       relative to this file's directory,
//                                       read in order; see cimom/MofReader.h)
//
// then one stanza per class:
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
//
// With class definitions, the object manager checks every answer against them:
// each registered class must be declared in each of its namespaces (or the
// object manager is not made), and every instance, object path, method result
// and indication a provider returns must fit its class (see
// cimom/SchemaCheck.h); an answer that does not fails the request. Without
// schema: lines nothing is checked. loadRegistration is the one way to load a
// registration file for an object manager: it reads the file and its class
// definitions together.
#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace cimom {

class Schema;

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

// What a registration file holds.
struct Registration {
  std::vector<RegisteredClass> classes;
  // The schema: files, each taken relative to the registration file's directory.
  std::vector<std::string> schemaFiles;
  // The classes read from schemaFiles (loadRegistration only); null for none.
  std::shared_ptr<const Schema> schema;
};

// Parses registration text; `fileName` names it in error messages and is
// the base of the schema: files. The schema is not read.
Registration parseRegistration(std::istream& in, const std::string& fileName);

// Reads a registration file and its class definitions: the files of its
// schema: lines, or `schemaFiles` instead when that is not empty. An
// unreadable registration file is a RegistrationError at line 0; an error in
// the class definitions is a SchemaError (cimom/Schema.h).
Registration loadRegistration(const std::string& path,
                              const std::vector<std::string>& schemaFiles = {});

// Case-insensitive comparison of CIM names (classes, namespaces, properties).
bool sameCimName(const std::string& a, const std::string& b);
// The one spelling of a CIM name that every spelling of it shares (for look-up tables).
std::string foldedCimName(const std::string& name);

}  // namespace cimom
