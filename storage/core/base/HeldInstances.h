// heldInstancesOf: the instances of one storage class that a collection holds, found through
// the collection's class index instead of a walk over every instance.
//
// The class T names its CIM class in T::kClassName, and no other class of the library uses
// that name, so the answer is what a walk casting every held instance to T would find, in
// the same (insertion) order, hidden instances included. The pointers are the collection's
// (not owned) and stay valid until the collection deletes the instances. Reads the collection
// only; the caller's lock covers it.
#pragma once

#include "ZEL/CmpiManagedInstanceCollection.h"

#include "CmpiCpp/CmpiName.h"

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

}  // namespace ZEL
