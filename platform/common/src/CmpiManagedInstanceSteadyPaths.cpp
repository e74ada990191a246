// CmpiManagedInstanceSteadyPaths: opens and closes the collection's steady span.
#include "ZEL/CmpiManagedInstanceSteadyPaths.h"

#include "IndexedEntries.h"

namespace ZEL {

CmpiManagedInstanceSteadyPaths::CmpiManagedInstanceSteadyPaths(
    CmpiManagedInstanceCollection& collection)
    : _collection(collection) {
  _collection._entries->beginSteady();
}

CmpiManagedInstanceSteadyPaths::~CmpiManagedInstanceSteadyPaths() {
  _collection._entries->endSteady();
}

}  // namespace ZEL
