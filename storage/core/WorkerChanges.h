// WorkerChanges: what the controller passes of one periodic run change in the
// collection, applied after the last pass, so that nothing is added to or
// removed from the collection while it is walked.
//
// Plain data owned by the run (_controllerPasses): the paths of the elements to
// delete (with every association that names them) and the instances each
// creation step made, in making order, owned until handed to the collection
// and freed unless handed over. Used only under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "core/base/PendingInstances.h"

#include <memory>
#include <vector>

namespace ZEL {

struct WorkerChanges {
  // The elements to delete, with every association that names them.
  std::vector<CmpiCpp::CmpiObjectPath> instancesToRemove;
  // The instances each creation step made, in making order; freed unless handed over.
  std::vector<std::unique_ptr<PendingInstances>> instancesToAdd;
};

}  // namespace ZEL
