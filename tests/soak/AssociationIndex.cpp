/*
 * Answers queries from two maps that the constructor fills in separate passes, so a query touches
 * neither the registration nor the schema. Keys compare namespace and class text exactly, letter
 * case included. A key that was never registered yields an empty list or false, not an error.
 */
#include "AssociationIndex.h"

namespace soak {
namespace {

// A reference matches when `named` is its declared class or derives from it: a reference to a base
// class accepts a subclass, not the reverse.
bool names(const cimom::SchemaClass& association, const cimom::SchemaClass& named) {
  for (const cimom::SchemaProperty& property : association.properties) {
    if (property.type.type == CMPI_ref && named.isA(property.type.refClass)) return true;
  }
  return false;
}

}  // namespace

AssociationIndex::AssociationIndex(const std::vector<cimom::RegisteredClass>& registration,
                                   const cimom::Schema& schema) {
  for (const cimom::RegisteredClass& reg : registration) {
    for (const std::string& ns : reg.namespaces) {
      const cimom::SchemaClass* declared = schema.find(ns, reg.className);
      _association[Key(ns, reg.className)] = declared != nullptr && declared->association;
    }
  }
  for (const cimom::RegisteredClass& named : registration) {
    for (const std::string& ns : named.namespaces) {
      const cimom::SchemaClass* namedClass = schema.find(ns, named.className);
      // Taken before the null check, so a registered class without a schema definition still gets
      // an entry, an empty one.
      std::vector<std::string>& found = _naming[Key(ns, named.className)];
      if (namedClass == nullptr) continue;
      for (const cimom::RegisteredClass& reg : registration) {
        if (!reg.serves(cimom::MIType::Association) || !reg.inNamespace(ns)) continue;
        const cimom::SchemaClass* association = schema.find(ns, reg.className);
        if (association != nullptr && association->association &&
            names(*association, *namedClass)) {
          found.push_back(reg.className);
        }
      }
    }
  }
}

const std::vector<std::string>& AssociationIndex::naming(const std::string& ns,
                                                         const std::string& className) const {
  // Static because the result is a reference and must outlive the call.
  static const std::vector<std::string> none;
  const auto found = _naming.find(Key(ns, className));
  return found == _naming.end() ? none : found->second;
}

bool AssociationIndex::isAssociation(const std::string& ns, const std::string& className) const {
  const auto found = _association.find(Key(ns, className));
  return found != _association.end() && found->second;
}

}  // namespace soak
