// cimom::Schema: the class definitions the object manager checks answers against.
//
// Classes live per namespace; namespace, class, property, method and parameter
// names compare case-insensitively. Each class holds its superclass, its
// flags (Association and Indication are inherited, Abstract is not), its
// properties with the inherited ones (superclass properties first, in their
// order, an overriding redeclaration in the inherited place, then the class's
// own), its keys, and its methods with the inherited ones. Every look-up is a
// hash-map find.
//
// A Schema is built from ClassDeclarations (what MofReader reads from MOF
// files): the constructor resolves superclasses and REF classes within each
// namespace, merges inherited features and throws SchemaError at the
// declaration's file:line for anything inconsistent. It is immutable
// afterwards, so any number of threads may read it at once; the object manager
// shares it with whoever made it through std::shared_ptr<const Schema>.
// Pointers it hands out live as long as the Schema.
#pragma once

#include <cmpidt.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace cimom {

// An error in class definitions, or between them and a registration.
class SchemaError : public std::runtime_error {
 public:
  // "file:line: what".
  SchemaError(const std::string& file, int line, const std::string& what);
  // `what` alone, for errors not tied to one line.
  explicit SchemaError(const std::string& what);
  const std::string& file() const { return _file; }
  int line() const { return _line; }

 private:
  std::string _file;
  int _line = 0;
};

// Hash and equality of CIM names, ignoring ASCII case.
struct CimNameHash {
  size_t operator()(const std::string& name) const;
};
struct CimNameEqual {
  bool operator()(const std::string& a, const std::string& b) const;
};
template <class T>
using CimNameMap = std::unordered_map<std::string, T, CimNameHash, CimNameEqual>;

// Where a declaration was read.
struct SourceLine {
  std::string file;
  int line = 0;
};

// The declared type of a property, parameter or method return value.
struct SchemaType {
  CMPIType type = CMPI_null;     // CMPI_ARRAY set for arrays; CMPI_ref for references
  std::string refClass;          // the REF class of a reference
  std::string embeddedInstance;  // EmbeddedInstance("Class") of a string, else empty
};

struct SchemaProperty {
  std::string name;
  SchemaType type;
  bool key = false;
  bool override = false;    // declared with Override (declarations only)
  std::string classOrigin;  // the class whose declaration is in force
  SourceLine source;
};

struct SchemaParameter {
  std::string name;
  SchemaType type;
  bool in = false;   // IN given, or neither IN nor OUT
  bool out = false;  // OUT given
  SourceLine source;
};

struct SchemaMethod {
  std::string name;
  SchemaType returnType;
  std::vector<SchemaParameter> parameters;
  bool override = false;
  std::string classOrigin;
  SourceLine source;

  const SchemaParameter* parameter(const std::string& name) const;  // null when none

  CimNameMap<size_t> parameterIndex;  // filled by Schema
};

// One class as a MOF file declares it: its own features only.
struct ClassDeclaration {
  std::string nameSpace;
  std::string name;
  std::string superclass;  // empty for none
  bool association = false;
  bool indication = false;
  bool abstract = false;
  std::vector<SchemaProperty> properties;
  std::vector<SchemaMethod> methods;
  SourceLine source;
};

// A resolved class: its own and inherited features.
struct SchemaClass {
  std::string nameSpace;
  std::string name;
  const SchemaClass* superclass = nullptr;
  bool association = false;
  bool indication = false;
  bool abstract = false;
  std::vector<SchemaProperty> properties;  // inherited first
  std::vector<size_t> keys;                // indexes into properties
  std::vector<SchemaMethod> methods;       // inherited first
  SourceLine source;

  const SchemaProperty* property(const std::string& name) const;  // null when none
  const SchemaMethod* method(const std::string& name) const;      // null when none
  // True when this class or one of its superclasses is named `className`.
  bool isA(const std::string& className) const;

  CimNameMap<size_t> propertyIndex;
  CimNameMap<size_t> methodIndex;
};

class Schema {
 public:
  // Resolves and merges the declarations; throws SchemaError.
  explicit Schema(std::vector<ClassDeclaration> declarations);
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;

  // The class (ns, className), or null when it is not declared there.
  const SchemaClass* find(const std::string& ns, const std::string& className) const;
  // Number of classes in all namespaces.
  size_t size() const;

 private:
  CimNameMap<CimNameMap<SchemaClass>> _namespaces;
};

// MOF name of a declared type: "string", "uint16[]", "CIM_X REF".
std::string schemaTypeName(const SchemaType& type);

}  // namespace cimom
