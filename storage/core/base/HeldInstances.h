// heldInstancesOf: the instances of one storage class that a collection holds, found through
// the collection's class index instead of a walk over every instance; classNamesOf: the
// classes of a table of rows, for a look-up of several classes at once.
//
// The class T names its CIM class in T::kClassName, and no other class of the library uses
// that name, so the answer is what a walk casting every held instance to T would find, in
// the same (insertion) order, hidden instances included. The pointers are the collection's
// (not owned) and stay valid until the collection deletes the instances. Reads the collection
// only; the caller's lock covers it.
#pragma once

#include "ZEL/CmpiManagedInstanceCollection.h"

#include "CmpiCpp/CmpiName.h"

#include <cstddef>
#include <vector>

namespace ZEL {

template <class T>
std::vector<T*> heldInstancesOf(CmpiManagedInstanceCollection& collection) {
  std::vector<T*> found;
  for (CmpiManagedInstance* instance :
       collection.getManagedInstances({CmpiCpp::CmpiName(T::kClassName)})) {
    if (auto* typed = dynamic_cast<T*>(instance)) found.push_back(typed);
  }
  return found;
}

// The class names of a table whose rows name their class in `className`, in row order.
template <class Row, std::size_t N>
std::vector<CmpiCpp::CmpiName> classNamesOf(const Row (&rows)[N]) {
  std::vector<CmpiCpp::CmpiName> names;
  names.reserve(N);
  for (const Row& row : rows) names.emplace_back(row.className);
  return names;
}

}  // namespace ZEL
