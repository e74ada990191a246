// The storage provider's two steps for the hypervisor's views in "root/cimv2":
// made per controller at discovery, refreshed after each periodic run.
#include "core/ZELVeloraArrayProvider.h"

#include "views/ViewClassManager.h"

namespace ZEL {

void ZELVeloraArrayProvider::_createViewClassInstances(int controllerNumber,
                                                       VeloraArrayController* controller) {
  ViewClassManager(_logger, _collection).createViewClassInstances(controllerNumber, controller);
}

void ZELVeloraArrayProvider::_updateViewClassInstances() {
  ViewClassManager(_logger, _collection).updateViewClassInstances();
}

}  // namespace ZEL
