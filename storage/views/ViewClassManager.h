// ViewClassManager: makes and refreshes the hypervisor's view instances in
// "root/cimv2".
//
// Per controller, at discovery: a controller view, a firmware view, a battery
// view when the cache reports a battery, one volume view per logical drive of
// the controller's last stored list and one extent view per disk of its current
// list. After each periodic run: the extent views of every controller whose
// significant disk-list change count moved since it was last asked are hidden,
// rebuilt on the controller's current disk list and the hidden ones discarded;
// every other view stays as made. The manager holds no state of its own: the
// change counts live in the controller objects, the views in the provider's
// collection, which owns every view from its creation on. It borrows the
// provider's logger and collection for the call. Not thread-safe: it runs in
// the provider's discovery or under the provider lock.
#pragma once

#include "Logger.h"
#include "VeloraArrayController.h"
#include "ZEL/CmpiManagedInstanceCollection.h"

namespace ZEL {

// The hypervisor's namespace, in which every view is published.
inline constexpr char kViewNamespace[] = "root/cimv2";

class ViewClassManager {
 public:
  ViewClassManager(Logger& logger, CmpiManagedInstanceCollection& collection);

  // Makes the views of controller `controllerNumber` (1-based) into the
  // collection; nothing for a null controller.
  void createViewClassInstances(int controllerNumber, VeloraArrayController* controller);
  // Rebuilds the extent views of each controller that asks for a rescan.
  void updateViewClassInstances();

 private:
  // Makes one extent view per disk of the controller's current list.
  void createExtentViews(int controllerNumber, VeloraArrayController* controller);

  Logger& _logger;
  CmpiManagedInstanceCollection& _collection;
};

}  // namespace ZEL
