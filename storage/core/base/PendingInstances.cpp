#include "core/base/PendingInstances.h"

#include "core/base/ElementRemoval.h"

#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

#include <algorithm>
#include <utility>

namespace ZEL {

CmpiManagedInstance* PendingInstances::at(std::size_t index) const {
  return index < _instances.size() ? _instances[index].get() : nullptr;
}

namespace {

bool isAmong(const CmpiCpp::CmpiObjectPath& path,
             const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool isAssociation(CmpiManagedInstance& instance) {
  return dynamic_cast<CmpiManagedInstanceAssociation*>(&instance) != nullptr ||
         dynamic_cast<CmpiManagedInstanceMultiAssociation*>(&instance) != nullptr;
}

}  // namespace

std::size_t PendingInstances::dropNaming(const std::vector<CmpiCpp::CmpiObjectPath>& removed) {
  if (removed.empty()) return 0;
  // Decided for all first: an association reads its ends' paths, so nothing is freed before.
  std::vector<bool> dropped;
  dropped.reserve(_instances.size());
  for (const std::unique_ptr<CmpiManagedInstance>& instance : _instances) {
    dropped.push_back(namesAny(*instance, removed) || isAmong(instance->getPath(), removed));
  }
  std::vector<std::unique_ptr<CmpiManagedInstance>> kept;
  for (std::size_t i = 0; i < _instances.size(); ++i) {
    if (!dropped[i]) kept.push_back(std::move(_instances[i]));
  }
  const std::size_t count = _instances.size() - kept.size();
  // Associations first, so that no association outlives an end it points to.
  for (std::size_t i = _instances.size(); i-- > 0;) _instances[i].reset();
  _instances.swap(kept);
  return count;
}

void PendingInstances::handTo(CmpiManagedInstanceCollection& collection) {
  std::vector<std::unique_ptr<CmpiManagedInstance>> instances;
  instances.swap(_instances);
  for (std::unique_ptr<CmpiManagedInstance>& instance : instances) {
    // Nothing names an association, so one the collection already holds is let go.
    if (isAssociation(*instance) && collection.getManagedInstance(instance->getPath()) != nullptr) {
      continue;
    }
    collection.createInstance(instance.release());
  }
}

void PendingInstances::take(std::unique_ptr<CmpiManagedInstance> instance) {
  _instances.push_back(std::move(instance));
}

}  // namespace ZEL
