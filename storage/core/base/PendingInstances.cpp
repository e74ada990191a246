#include "core/base/PendingInstances.h"

#include <utility>

namespace ZEL {

CmpiManagedInstance* PendingInstances::at(std::size_t index) const {
  return index < _instances.size() ? _instances[index].get() : nullptr;
}

void PendingInstances::handTo(CmpiManagedInstanceCollection& collection) {
  std::vector<std::unique_ptr<CmpiManagedInstance>> instances;
  instances.swap(_instances);
  for (std::unique_ptr<CmpiManagedInstance>& instance : instances) {
    collection.createInstance(instance.release());
  }
}

void PendingInstances::take(std::unique_ptr<CmpiManagedInstance> instance) {
  _instances.push_back(std::move(instance));
}

}  // namespace ZEL
