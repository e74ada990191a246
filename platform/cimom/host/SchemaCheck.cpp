// Checks of provider answers against the schema (see cimom/SchemaCheck.h).
#include "cimom/SchemaCheck.h"

#include "cimom/Broker.h"
#include "cimom/Text.h"

#include <utility>

namespace cimom {

namespace {

// An empty verdict means the check passed. That is why the methods below return `std::nullopt` at
// the end and test `if (verdict)` to pass on a failure.
SchemaVerdict violation(CMPIrc rc, std::string message) {
  return SchemaViolation{rc, std::move(message)};
}

// Plain char pointers count as strings, since a schema declares only the string type. Other types
// come back unchanged.
CMPIType normalized(CMPIType type) {
  if (type == CMPI_chars) return CMPI_string;
  if (type == CMPI_charsA) return CMPI_stringA;
  return type;
}

// Null can be said in two ways, by the state bit or by the type CMPI_null, and either is enough.
bool isNull(const CMPIData& data) {
  return (data.state & CMPI_nullValue) != 0 || data.type == CMPI_null;
}

// A null with a concrete type must still match: a null uint16 for a declared string is a mismatch,
// while a null of type CMPI_null fits any declaration.
bool typeMatches(const SchemaType& declared, const CMPIData& data) {
  const CMPIType type = normalized(data.type);
  if (type == declared.type || (type == CMPI_null && isNull(data))) return true;
  if (declared.embeddedInstance.empty()) return false;
  // A string with EmbeddedInstance may also arrive as an instance object, and a string array as an
  // instance array. A real string has been accepted above already.
  return type == ((declared.type & CMPI_ARRAY) ? CMPI_instanceA : CMPI_instance);
}

std::string nullText(const CMPIData& data) {
  return isNull(data) ? "a null " : "";
}

}  // namespace

SchemaCheck::SchemaCheck(const Schema& schema) : _schema(schema) {}

// A namespace in the path wins over `ns`, which only fills in when the path has none. `verdict` is
// written only when the result is null, so callers must pass one and return it in that case.
const SchemaClass* SchemaCheck::classOf(const CMPIObjectPath* path, const std::string& ns,
                                        SchemaVerdict* verdict) const {
  const std::string className = cmpiText(path->ft->getClassName(path, nullptr));
  std::string inNs = cmpiText(path->ft->getNameSpace(path, nullptr));
  if (inNs.empty()) inNs = ns;
  const SchemaClass* cls = _schema.find(inNs, className);
  if (!cls) {
    *verdict = violation(CMPI_RC_ERR_INVALID_CLASS,
                         "class " + className + " is not declared in namespace " + inNs);
  }
  return cls;
}

// Checks where a reference points, not whether the object exists. The target is looked up in its
// own namespace, or in `ns` if the path names none, and may be a subclass of the declared class.
SchemaVerdict SchemaCheck::reference(const CMPIObjectPath* ref, const SchemaType& declared,
                                     const std::string& ns, const std::string& what) const {
  const std::string className = cmpiText(ref->ft->getClassName(ref, nullptr));
  std::string refNs = cmpiText(ref->ft->getNameSpace(ref, nullptr));
  if (refNs.empty()) refNs = ns;
  const SchemaClass* target = _schema.find(refNs, className);
  if (!target) {
    return violation(
        CMPI_RC_ERR_INVALID_CLASS,
        what + " names " + className + ", which is not declared in namespace " + refNs);
  }
  if (!target->isA(declared.refClass)) {
    return violation(CMPI_RC_ERR_TYPE_MISMATCH, what + " names " + target->name + " in " + refNs +
                                                    ", which is not a " + declared.refClass);
  }
  return std::nullopt;
}

// The type comes first, so a null of the wrong type is still reported. After that a null needs no
// further check, and only a single reference has a target to look at. `what` opens the message and
// should name the place of the value.
SchemaVerdict SchemaCheck::value(const CMPIData& data, const SchemaType& declared,
                                 const std::string& ns, const std::string& what) const {
  if (!typeMatches(declared, data)) {
    return violation(CMPI_RC_ERR_TYPE_MISMATCH, what + " is " + nullText(data) +
                                                    typeName(data.type) + ", declared " +
                                                    schemaTypeName(declared));
  }
  if (isNull(data) || data.type != CMPI_ref) return std::nullopt;
  if (!data.value.ref) return violation(CMPI_RC_ERR_FAILED, what + " has no object path");
  return reference(data.value.ref, declared, ns, what);
}

SchemaVerdict SchemaCheck::properties(const CMPIInstance* instance, const SchemaClass& cls,
                                      const std::string& ns) const {
  const CMPICount count = instance->ft->getPropertyCount(instance, nullptr);
  // Stops at the first violation, so one answer gives at most one message. Properties that the
  // instance leaves out are no violation here; for keys that is up to `keyProperties`.
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* nameString = nullptr;
    const CMPIData data = instance->ft->getPropertyAt(instance, i, &nameString, nullptr);
    const std::string name = cmpiText(nameString);
    const SchemaProperty* declared = cls.property(name);
    if (!declared) {
      return violation(CMPI_RC_ERR_NO_SUCH_PROPERTY, "property " + name + " of " + cls.name +
                                                         " is not declared in the class or a "
                                                         "superclass");
    }
    SchemaVerdict verdict = value(data, declared->type, ns, "property " + cls.name + "." + name);
    if (verdict) return verdict;
  }
  return std::nullopt;
}

SchemaVerdict SchemaCheck::keyProperties(const CMPIInstance* instance,
                                         const SchemaClass& cls) const {
  // `cls.keys` covers inherited keys too, so an instance of a subclass must carry the keys of its
  // ancestors.
  for (const size_t index : cls.keys) {
    const SchemaProperty& key = cls.properties[index];
    CMPIStatus st = {CMPI_RC_OK, nullptr};
    const CMPIData data = instance->ft->getProperty(instance, key.name.c_str(), &st);
    if (st.rc != CMPI_RC_OK || (data.state & CMPI_notFound)) {
      return violation(CMPI_RC_ERR_FAILED, "key " + cls.name + "." + key.name + " is not set");
    }
    // `value` lets a null through for any property, so the stricter rule for keys has to be
    // applied separately.
    if (isNull(data)) {
      return violation(CMPI_RC_ERR_FAILED, "key " + cls.name + "." + key.name + " is null");
    }
  }
  return std::nullopt;
}

// Common path of `instance` and `indication`: find the class from the instance's own object path,
// check the properties that are set, then the keys. `kind` decides whether the class must be an
// indication and whether the keys are demanded.
SchemaVerdict SchemaCheck::instanceOf(const CMPIInstance* instance, const std::string& ns,
                                      Kind kind) const {
  CallScope scope;
  const CMPIObjectPath* path = instance->ft->getObjectPath(instance, nullptr);
  if (!path) return violation(CMPI_RC_ERR_FAILED, "an instance without an object path");
  SchemaVerdict verdict;
  const SchemaClass* cls = classOf(path, ns, &verdict);
  if (!cls) return verdict;
  if (kind == Kind::Indication && !cls->indication) {
    return violation(CMPI_RC_ERR_INVALID_CLASS, "class " + cls->name + " is not an indication");
  }
  verdict = properties(instance, *cls, ns);
  // An indication is done here, whatever the result: it need not have its keys set. Other
  // instances go on only if their properties passed.
  if (verdict || kind == Kind::Indication) return verdict;
  return keyProperties(instance, *cls);
}

SchemaVerdict SchemaCheck::instance(const CMPIInstance* instance, const std::string& ns) const {
  return instanceOf(instance, ns, Kind::Instance);
}

SchemaVerdict SchemaCheck::indication(const CMPIInstance* indication, const std::string& ns) const {
  return instanceOf(indication, ns, Kind::Indication);
}

// Checks both directions: each key in the path must be a declared key of the right type, and each
// key of the class must be in the path. For a class with keys A and B, a path with only A passes
// the loop and then fails with "has no key B".
SchemaVerdict SchemaCheck::objectPath(const CMPIObjectPath* path, const std::string& ns) const {
  CallScope scope;
  SchemaVerdict verdict;
  const SchemaClass* cls = classOf(path, ns, &verdict);
  if (!cls) return verdict;
  const CMPICount count = path->ft->getKeyCount(path, nullptr);
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* nameString = nullptr;
    const CMPIData data = path->ft->getKeyAt(path, i, &nameString, nullptr);
    const std::string name = cmpiText(nameString);
    // Looked up among all properties, not just the keys, so that an unknown name and a known
    // property that is no key get different codes and messages.
    const SchemaProperty* declared = cls->property(name);
    if (!declared) {
      return violation(CMPI_RC_ERR_NO_SUCH_PROPERTY, "key " + name + " of the path of " +
                                                         cls->name + " is not a declared property");
    }
    if (!declared->key) {
      return violation(CMPI_RC_ERR_FAILED, "property " + cls->name + "." + declared->name +
                                               " is in the path but is not a key");
    }
    verdict = value(data, declared->type, ns, "key " + cls->name + "." + declared->name);
    if (verdict) return verdict;
  }
  for (const size_t index : cls->keys) {
    const SchemaProperty& key = cls->properties[index];
    CMPIStatus st = {CMPI_RC_OK, nullptr};
    // Only the status matters; the values present were checked in the loop above.
    path->ft->getKey(path, key.name.c_str(), &st);
    if (st.rc != CMPI_RC_OK) {
      return violation(CMPI_RC_ERR_FAILED, "the path of " + cls->name + " has no key " + key.name);
    }
  }
  return std::nullopt;
}

// Returns null exactly when it has set `*verdict`. An unknown class and an unknown method give
// different codes. The lookup covers inherited methods, since a resolved class holds copies of
// them.
const SchemaMethod* SchemaCheck::methodOf(const std::string& ns, const std::string& className,
                                          const std::string& method, SchemaVerdict* verdict) const {
  const SchemaClass* cls = _schema.find(ns, className);
  if (!cls) {
    *verdict = violation(CMPI_RC_ERR_INVALID_CLASS,
                         "class " + className + " is not declared in namespace " + ns);
    return nullptr;
  }
  const SchemaMethod* declared = cls->method(method);
  if (!declared) {
    *verdict = violation(CMPI_RC_ERR_METHOD_NOT_FOUND,
                         "method " + cls->name + "." + method + " is not declared");
  }
  return declared;
}

// Checks only that the method exists. The returned pointer can be dropped because the verdict
// already says whether it was found.
SchemaVerdict SchemaCheck::methodCall(const std::string& ns, const std::string& className,
                                      const std::string& method) const {
  SchemaVerdict verdict;
  methodOf(ns, className, method, &verdict);
  return verdict;
}

// Checks the answer of a call: the returned values first, then the out-arguments. An empty
// `returned` or a null `out` leaves nothing to check and passes, as does an OUT parameter that the
// provider did not set.
SchemaVerdict SchemaCheck::methodResult(const std::string& ns, const std::string& className,
                                        const std::string& method,
                                        const std::vector<CMPIData>& returned,
                                        const CMPIArgs* out) const {
  CallScope scope;
  SchemaVerdict verdict;
  const SchemaMethod* declared = methodOf(ns, className, method, &verdict);
  if (!declared) return verdict;
  // The class is known to exist at this point, because `methodOf` found the method in it. Taking
  // both names from the schema gives messages the declared spelling instead of the caller's.
  const std::string what = _schema.find(ns, className)->name + "." + declared->name;
  for (const CMPIData& data : returned) {
    SchemaVerdict verdict = value(data, declared->returnType, ns, "the return value of " + what);
    if (verdict) return verdict;
  }
  const CMPICount count = out ? out->ft->getArgCount(out, nullptr) : 0;
  for (CMPICount i = 0; i < count; ++i) {
    CMPIString* nameString = nullptr;
    const CMPIData data = out->ft->getArgAt(out, i, &nameString, nullptr);
    const std::string name = cmpiText(nameString);
    const SchemaParameter* parameter = declared->parameter(name);
    if (!parameter) {
      return violation(CMPI_RC_ERR_INVALID_PARAMETER,
                       "out-argument " + name + " of " + what + " is not a declared parameter");
    }
    // A parameter declared only for input must not come back, so being declared is not enough.
    if (!parameter->out) {
      return violation(CMPI_RC_ERR_INVALID_PARAMETER,
                       "out-argument " + name + " of " + what + " is not an OUT parameter");
    }
    SchemaVerdict verdict =
        value(data, parameter->type, ns, "out-argument " + what + "(" + name + ")");
    if (verdict) return verdict;
  }
  return std::nullopt;
}

}  // namespace cimom
