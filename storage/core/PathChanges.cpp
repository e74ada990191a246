// The worker's path step: the SAS target side of a path a held disk gained.
#include "core/ZELVeloraArrayProvider.h"

#include "controller/ZEL_VLArrayController.h"
#include "core/base/ControllerChangeLists.h"

namespace ZEL {

void ZELVeloraArrayProvider::_createGainedPaths(const ZEL_VLArrayController&,
                                                const ControllerChangeLists&, WorkerChanges&) {}

}  // namespace ZEL
