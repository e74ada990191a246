/*
 * Hands instances on by raw pointer: release() empties the unique_ptr, so it cannot delete what
 * the collection now owns.
 */
#include "core/base/CollectionSink.h"

namespace ZEL {

CollectionSink::CollectionSink(CmpiManagedInstanceCollection& collection)
    : _collection(collection) {}

void CollectionSink::take(std::unique_ptr<CmpiManagedInstance> instance) {
  _collection.createInstance(instance.release());
}

}  // namespace ZEL
