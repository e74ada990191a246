// CollectionSink: the instance sink that hands every instance to the
// managed-instance collection as soon as it is made.
//
// The collection is the caller's and outlives the sink; it owns each instance
// from its createInstance on, so instances made before a failing constructor
// stay in it. Not thread-safe: the collection's guard (the provider lock, or the
// provider's construction) covers it.
#pragma once

#include "core/base/InstanceSink.h"

#include "ZEL/CmpiManagedInstanceCollection.h"

#include <memory>

namespace ZEL {

class CollectionSink : public InstanceSink {
 public:
  explicit CollectionSink(CmpiManagedInstanceCollection& collection);

 protected:
  void take(std::unique_ptr<CmpiManagedInstance> instance) override;

 private:
  CmpiManagedInstanceCollection& _collection;
};

}  // namespace ZEL
