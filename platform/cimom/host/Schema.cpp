// Resolution of class declarations into a schema (see cimom/Schema.h).
#include "cimom/Schema.h"

#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <cctype>
#include <cstdint>
#include <utility>

namespace cimom {

namespace {

// FNV-1a, computed in 64 bits on every word size.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

using Declared = CimNameMap<CimNameMap<const ClassDeclaration*>>;
using Classes = CimNameMap<CimNameMap<SchemaClass>>;

std::string where(const SourceLine& source) {
  return source.file + ":" + std::to_string(source.line);
}

// Every declaration error ends here, and the throw abandons the whole schema at the first one.
// Being noreturn, it lets callers go on without an else branch.
[[noreturn]] void fail(const SourceLine& source, const std::string& what) {
  throw SchemaError(source.file, source.line, what);
}

// Null when the namespace has no declarations or the class is not among them; callers turn that
// into their own message.
const ClassDeclaration* declaration(const Declared& declared, const std::string& ns,
                                    const std::string& name) {
  const auto inNs = declared.find(ns);
  if (inNs == declared.end()) return nullptr;
  const auto found = inNs->second.find(name);
  return found == inNs->second.end() ? nullptr : found->second;
}

// True when the declared class `name` is `base` or declares it as an ancestor;
// follows declarations only (a cycle ends the walk, it is reported elsewhere).
bool declaredIsA(const Declared& declared, const std::string& ns, std::string name,
                 const std::string& base) {
  // A chain without a cycle has at most as many classes as the namespace, so this bound cuts off
  // no real ancestor. If A and B name each other as superclass, the walk sees A, B, A and gives
  // up. `ns` must have a declaration, or `at` throws.
  for (size_t steps = 0; steps <= declared.at(ns).size(); ++steps) {
    if (sameCimName(name, base)) return true;
    const ClassDeclaration* d = declaration(declared, ns, name);
    if (!d || d->superclass.empty()) return false;
    name = d->superclass;
  }
  return false;
}

// The array bit is masked out, so string arrays may carry EmbeddedInstance as well as single
// strings.
bool isStringType(CMPIType type) {
  return (type & ~CMPI_ARRAY) == CMPI_string;
}

// The declared spelling of a REF class, which must be declared in `ns`.
std::string refClassOf(const Declared& declared, const std::string& ns, const SchemaType& type,
                       const std::string& what, const SourceLine& source) {
  const ClassDeclaration* target = declaration(declared, ns, type.refClass);
  if (!target) {
    fail(source, "unknown REF class " + type.refClass + " of " + what + " in namespace " + ns);
  }
  // Returning the spelling of the declaration makes later messages and type names uniform, however
  // the reference was written.
  return target->name;
}

// Checks a type of one declaration and canonicalizes its REF class.
void resolveType(const Declared& declared, const std::string& ns, SchemaType& type,
                 const std::string& what, const SourceLine& source) {
  if (!type.embeddedInstance.empty() && !isStringType(type.type)) {
    fail(source, "EmbeddedInstance on " + what + ", which is not a string");
  }
  if (type.type == CMPI_ref) type.refClass = refClassOf(declared, ns, type, what, source);
}

// Names unique within one declaration: properties, methods, parameters.
template <class Feature>
void checkUnique(const std::vector<Feature>& features, const std::string& kind,
                 const std::string& owner) {
  CimNameMap<const Feature*> seen;
  for (const Feature& f : features) {
    // When the name is already there, `emplace` leaves the first entry in place, which is how the
    // message can give the line of the first declaration.
    const auto [it, fresh] = seen.emplace(f.name, &f);
    if (!fresh) {
      fail(f.source, kind + " " + f.name + " declared twice in " + owner + " (first at line " +
                         std::to_string(it->second->source.line) + ")");
    }
  }
}

// The class's own declarations, before anything is inherited.
ClassDeclaration checkedOwn(const Declared& declared, const ClassDeclaration& d) {
  // Works on a copy, because the declarations in `declared` are still consulted for other classes
  // and must keep their original text.
  ClassDeclaration own = d;
  const std::string owner = "class " + d.name;
  checkUnique(own.properties, "property", owner);
  checkUnique(own.methods, "method", owner);
  for (SchemaProperty& p : own.properties) {
    const std::string what = "property " + d.name + "." + p.name;
    resolveType(declared, d.nameSpace, p.type, what, p.source);
    if (p.key && (p.type.type & CMPI_ARRAY)) fail(p.source, "key " + what + " is an array");
    // Set before merging, so a feature copied into subclasses still names the class that declared
    // it.
    p.classOrigin = d.name;
  }
  for (SchemaMethod& m : own.methods) {
    const std::string what = "method " + d.name + "." + m.name;
    checkUnique(m.parameters, "parameter", what);
    // Built only after the uniqueness check; with a duplicate name, `emplace` would silently keep
    // the first position alone.
    for (size_t i = 0; i < m.parameters.size(); ++i)
      m.parameterIndex.emplace(m.parameters[i].name, i);
    resolveType(declared, d.nameSpace, m.returnType, what, m.source);
    for (SchemaParameter& param : m.parameters) {
      resolveType(declared, d.nameSpace, param.type, "parameter " + param.name + " of " + what,
                  param.source);
    }
    m.classOrigin = d.name;
  }
  return own;
}

// An override must keep the inherited type; a reference may narrow its class.
bool sameOverrideType(const Declared& declared, const std::string& ns, const SchemaType& inherited,
                      const SchemaType& own) {
  if (inherited.type != own.type) return false;
  // Narrowing example: if the inherited property is a reference to A, the override may refer to A
  // or to a class derived from A, but not to a superclass of A. This works on declarations because
  // the target classes may not be resolved yet.
  return own.type != CMPI_ref || declaredIsA(declared, ns, own.refClass, inherited.refClass);
}

// Adds the class's own features to the inherited ones already in `c`.
void mergeProperties(const Declared& declared, SchemaClass& c, std::vector<SchemaProperty> own) {
  // New properties are appended, overrides replace the inherited one in its slot. An inherited
  // Name, Size with an own Size (Override) and Speed gives Name 0, Size 1, Speed 2.
  for (SchemaProperty& p : own) {
    const auto found = c.propertyIndex.find(p.name);
    if (found == c.propertyIndex.end()) {
      // Override and an inherited property must come together: either one without the other is an
      // error, so a misspelled name cannot quietly become a new property.
      if (p.override) {
        fail(p.source, "property " + c.name + "." + p.name +
                           " has Override, but no superclass declares " + p.name);
      }
      c.propertyIndex.emplace(p.name, c.properties.size());
      c.properties.push_back(std::move(p));
      continue;
    }
    SchemaProperty& inherited = c.properties[found->second];
    if (!p.override) {
      fail(p.source, "property " + c.name + "." + p.name + " redeclares the property of " +
                         inherited.classOrigin + " without Override");
    }
    if (!sameOverrideType(declared, c.nameSpace, inherited.type, p.type)) {
      fail(p.source, "property " + c.name + "." + p.name + " overrides " +
                         schemaTypeName(inherited.type) + " with " + schemaTypeName(p.type));
    }
    // A key stays a key even when the override does not repeat the qualifier. This must precede
    // the move, which overwrites `inherited`.
    p.key = p.key || inherited.key;
    // The slot and its index entry stay as they were, but the whole content changes, so
    // `classOrigin` now names the overriding class.
    inherited = std::move(p);
  }
}

// Follows the same pairing of Override and inherited feature as `mergeProperties`. The replacement
// brings its own parameters and parameter index with it.
void mergeMethods(SchemaClass& c, std::vector<SchemaMethod> own) {
  for (SchemaMethod& m : own) {
    const auto found = c.methodIndex.find(m.name);
    if (found == c.methodIndex.end()) {
      if (m.override) {
        fail(m.source, "method " + c.name + "." + m.name +
                           " has Override, but no superclass declares " + m.name);
      }
      c.methodIndex.emplace(m.name, c.methods.size());
      c.methods.push_back(std::move(m));
      continue;
    }
    SchemaMethod& inherited = c.methods[found->second];
    if (!m.override) {
      fail(m.source, "method " + c.name + "." + m.name + " redeclares the method of " +
                         inherited.classOrigin + " without Override");
    }
    inherited = std::move(m);
  }
}

void checkReferences(const SchemaClass& c, const std::vector<SchemaProperty>& own) {
  // The flag includes the one inherited from the superclass, so a subclass of an association may
  // add references without repeating the qualifier. Looking at the own properties is enough: the
  // superclass passed this check when it was resolved.
  if (c.association) return;
  for (const SchemaProperty& p : own) {
    if (p.type.type == CMPI_ref) {
      fail(p.source,
           "reference " + c.name + "." + p.name + " in a class that is not an association");
    }
  }
}

// Resolves classes depth-first, superclass before subclass.
class Resolution {
 public:
  Resolution(const Declared& declared, Classes& classes) : _declared(declared), _classes(classes) {}

  // Returns the finished class, building it and its ancestors on first use. The reference is kept
  // as the `superclass` pointer of subclasses, and `inNs` is held across the recursion, so the
  // maps must not move their elements when they grow.
  const SchemaClass& resolve(const ClassDeclaration& d) {
    auto& inNs = _classes[d.nameSpace];
    const auto done = inNs.find(d.name);
    if (done != inNs.end()) return done->second;
    auto& pending = _pending[d.nameSpace];
    // A class that is pending but not done has been reached again through its own superclasses, so
    // the recursion would not end. This catches longer cycles as well as a class that names
    // itself.
    if (!pending.emplace(d.name, true).second) {
      fail(d.source, "class " + d.name + " is its own superclass");
    }
    const SchemaClass* super = nullptr;
    if (!d.superclass.empty()) {
      const ClassDeclaration* sd = declaration(_declared, d.nameSpace, d.superclass);
      if (!sd) {
        fail(d.source, "unknown superclass " + d.superclass + " of class " + d.name +
                           " in namespace " + d.nameSpace);
      }
      super = &resolve(*sd);
    }
    // The order counts: inherited features first, so that the merge can find what is overridden,
    // and the own ones checked and canonicalized before they are merged.
    SchemaClass c = inherit(d, super);
    ClassDeclaration own = checkedOwn(_declared, d);
    checkReferences(c, own.properties);
    mergeProperties(_declared, c, std::move(own.properties));
    mergeMethods(c, std::move(own.methods));
    // Done after merging, when positions and key flags are final. Inherited keys are included, so
    // `keys` is the full key set of the class.
    for (size_t i = 0; i < c.properties.size(); ++i) {
      if (c.properties[i].key) c.keys.push_back(i);
    }
    pending.erase(d.name);
    return inNs.emplace(d.name, std::move(c)).first->second;
  }

 private:
  // Association and indication pass down to subclasses; abstract does not, so a concrete class may
  // derive from an abstract one. The features are copied whole, which lets the subclass replace
  // its copies without touching the superclass.
  static SchemaClass inherit(const ClassDeclaration& d, const SchemaClass* super) {
    SchemaClass c;
    c.nameSpace = d.nameSpace;
    c.name = d.name;
    c.superclass = super;
    c.association = d.association || (super && super->association);
    c.indication = d.indication || (super && super->indication);
    c.abstract = d.abstract;
    c.source = d.source;
    if (super) {
      c.properties = super->properties;
      c.propertyIndex = super->propertyIndex;
      c.methods = super->methods;
      c.methodIndex = super->methodIndex;
    }
    return c;
  }

  const Declared& _declared;
  Classes& _classes;
  // Classes whose `resolve` call is still running, by namespace. An entry goes away once its class
  // is complete.
  CimNameMap<CimNameMap<bool>> _pending;
};

// The positions in `index` must belong to `features`. The result points into that vector, so it is
// valid only as long as the vector is left unchanged.
template <class Feature>
const Feature* lookUp(const CimNameMap<size_t>& index, const std::vector<Feature>& features,
                      const std::string& name) {
  const auto found = index.find(name);
  return found == index.end() ? nullptr : &features[found->second];
}

}  // namespace

// The position goes into the text as well as into the fields, so `what()` alone reads like
// "file:12: message".
SchemaError::SchemaError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(file + ":" + std::to_string(line) + ": " + what),
      _file(file),
      _line(line) {}

SchemaError::SchemaError(const std::string& what) : std::runtime_error(what) {}

size_t CimNameHash::operator()(const std::string& name) const {
  std::uint64_t hash = kFnvOffset;
  for (const char c : name) {
    // Names that `CimNameEqual` takes as equal must hash alike, so case is folded first. The cast
    // to unsigned char is needed because `tolower` is undefined for negative char values.
    hash ^= static_cast<std::uint64_t>(std::tolower(static_cast<unsigned char>(c)));
    hash *= kFnvPrime;
  }
  return static_cast<size_t>(hash ^ (hash >> 32));  // both halves count on 32 bits
}

bool CimNameEqual::operator()(const std::string& a, const std::string& b) const {
  return sameCimName(a, b);
}

const SchemaParameter* SchemaMethod::parameter(const std::string& name) const {
  return lookUp(parameterIndex, parameters, name);
}

const SchemaProperty* SchemaClass::property(const std::string& name) const {
  return lookUp(propertyIndex, properties, name);
}

const SchemaMethod* SchemaClass::method(const std::string& name) const {
  return lookUp(methodIndex, methods, name);
}

// A class counts as its own kind. The walk ends because `Resolution` refuses superclass cycles.
bool SchemaClass::isA(const std::string& className) const {
  for (const SchemaClass* c = this; c; c = c->superclass) {
    if (sameCimName(c->name, className)) return true;
  }
  return false;
}

// Collects all declarations before resolving any, so a subclass may come before its superclass in
// the input. `declared` holds pointers into `declarations`, which therefore must not change until
// the constructor is done; the resolved classes are separate copies.
Schema::Schema(std::vector<ClassDeclaration> declarations) {
  Declared declared;
  for (const ClassDeclaration& d : declarations) {
    const auto [it, fresh] = declared[d.nameSpace].emplace(d.name, &d);
    if (!fresh) {
      fail(d.source, "class " + d.name + " already declared in namespace " + d.nameSpace + " at " +
                         where(it->second->source));
    }
  }
  Resolution resolution(declared, _namespaces);
  for (const ClassDeclaration& d : declarations) resolution.resolve(d);
}

// Looks in the given namespace only; a class of the same name declared elsewhere does not count.
const SchemaClass* Schema::find(const std::string& ns, const std::string& className) const {
  const auto inNs = _namespaces.find(ns);
  if (inNs == _namespaces.end()) return nullptr;
  const auto found = inNs->second.find(className);
  return found == inNs->second.end() ? nullptr : &found->second;
}

// Counts a class once for each namespace that declares it.
size_t Schema::size() const {
  size_t n = 0;
  for (const auto& inNs : _namespaces) n += inNs.second.size();
  return n;
}

std::string schemaTypeName(const SchemaType& type) {
  if (type.type == CMPI_ref) return type.refClass + " REF";
  return typeName(type.type);
}

}  // namespace cimom
