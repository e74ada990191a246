// PendingInstances: the instance sink that keeps the instances it receives, in
// the order they were made, until its caller hands them to the collection.
//
// It owns what it keeps; handTo passes them on in order and keeps none, and
// whatever is never handed over (a run that an exception ends) is destroyed with
// the list. Instances it keeps may name instances of the collection as ends, so
// the list must not outlive a removal of those. Not thread-safe: the caller's
// lock covers it.
#pragma once

#include "core/base/InstanceSink.h"

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace ZEL {

class PendingInstances : public InstanceSink {
 public:
  PendingInstances() = default;

  std::size_t size() const { return _instances.size(); }
  // The kept instance at `index` in making order; null from size() on.
  CmpiManagedInstance* at(std::size_t index) const;
  // Destroys, without handing them over, the kept instances whose path is one of
  // `removed` and the kept associations that name one of them; answers how many.
  // Every end must still be alive: call before the removal it stands for.
  std::size_t dropNaming(const std::vector<CmpiCpp::CmpiObjectPath>& removed);
  // Hands every kept instance, in making order, to `collection`; an association
  // whose path the collection already holds (a link made twice) is destroyed
  // instead.
  void handTo(CmpiManagedInstanceCollection& collection);

 protected:
  void take(std::unique_ptr<CmpiManagedInstance> instance) override;

 private:
  std::vector<std::unique_ptr<CmpiManagedInstance>> _instances;
};

}  // namespace ZEL
