// ControllerChangeLists: the snapshots before a pass, and emptying the record between passes.
#include "core/base/ControllerChangeLists.h"

namespace ZEL {

const std::vector<VeloraArrayPhysicalDisk>& ControllerChangeLists::physicalDisksBefore() const {
  return refreshed ? previousPhysicalDisks : physicalDisks;
}

const std::vector<VeloraArrayLogicalDisk>& ControllerChangeLists::logicalDisksBefore() const {
  return refreshed ? previousLogicalDisks : logicalDisks;
}

void ControllerChangeLists::clear() {
  *this = ControllerChangeLists();
}

}  // namespace ZEL
