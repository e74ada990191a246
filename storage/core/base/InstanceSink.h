// InstanceSink: where a family builder puts the managed instances it creates.
//
// A builder makes each instance of its family through make<Class>(arguments...),
// in the order of the family's table, and keeps the pointer it answers only as a
// non-owning reference (an association end, a constructor argument). The sink
// owns every instance from the moment it is made; an instance whose constructor
// throws never reaches it. The two sinks: CollectionSink hands each instance to
// the managed-instance collection at once (the discovery), PendingInstances keeps
// them, in order, until its caller hands them over (the worker, which changes
// nothing in the collection while it walks it). Not thread-safe: used during the
// provider's construction or under the provider lock.
#pragma once

#include "ZEL/CmpiManagedInstance.h"

#include <memory>
#include <utility>

namespace ZEL {

class InstanceSink {
 public:
  InstanceSink() = default;
  InstanceSink(const InstanceSink&) = delete;
  InstanceSink& operator=(const InstanceSink&) = delete;
  virtual ~InstanceSink();

  // A new Instance built from `arguments`, handed to the sink; the pointer stays
  // valid while the sink or the collection it reaches holds the instance.
  template <class Instance, class... Arguments>
  Instance* make(Arguments&&... arguments) {
    auto instance = std::make_unique<Instance>(std::forward<Arguments>(arguments)...);
    Instance* made = instance.get();
    take(std::move(instance));
    return made;
  }

 protected:
  // Takes ownership of a new instance, the last one made so far.
  virtual void take(std::unique_ptr<CmpiManagedInstance> instance) = 0;
};

}  // namespace ZEL
