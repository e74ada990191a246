// AssociationIndex: which registered association classes can name an instance of a class.
//
// An association names a class when one of its references (REF properties, inherited ones
// included) is of that class or of one of its superclasses, as the class definitions
// declare them; the object manager refuses any association answer that does not fit them,
// so asking these associations finds every association of an instance. Built once from a
// registration and its schema; immutable afterwards, so any number of threads may read it.
#pragma once

#include "cimom/Registration.h"
#include "cimom/Schema.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace soak {

class AssociationIndex {
 public:
  AssociationIndex(const std::vector<cimom::RegisteredClass>& registration,
                   const cimom::Schema& schema);

  // The association classes registered in `ns` that can name `className`, in
  // registration order (empty for a class that none names).
  const std::vector<std::string>& naming(const std::string& ns, const std::string& className) const;
  // Whether `className` is declared an association in `ns`.
  bool isAssociation(const std::string& ns, const std::string& className) const;

 private:
  using Key = std::pair<std::string, std::string>;  // namespace, class
  std::map<Key, std::vector<std::string>> _naming;
  std::map<Key, bool> _association;
};

}  // namespace soak
