// The periodic worker's controller passes: each array controller's change detection, the
// sizes of its change lists, and the posting of the consolidated storage status.
#include "core/ZELVeloraArrayProvider.h"

#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArrayController.h"
#include "core/base/ControllerChangeLists.h"

#include <cstddef>

namespace ZEL {

namespace {

// The size log lines of the change lists ("<text><size>:"), in the order the worker writes
// them.
struct ListSize {
  const char* text;
  std::size_t (*size)(const ControllerChangeLists& lists);
};

template <class List, List ControllerChangeLists::*Member>
std::size_t sizeOf(const ControllerChangeLists& lists) {
  return (lists.*Member).size();
}

using Enclosures = std::vector<VeloraArrayEnclosure>;
using LogicalDisks = std::vector<VeloraArrayLogicalDisk>;
using PhysicalDisks = std::vector<VeloraArrayPhysicalDisk>;
using Lists = ControllerChangeLists;

const ListSize kListSizes[] = {
    {"number of current enclosures ", &sizeOf<Enclosures, &Lists::enclosures>},
    {"number of new enclosures ", &sizeOf<Enclosures, &Lists::newEnclosures>},
    {"number of removed enclosures ", &sizeOf<Enclosures, &Lists::removedEnclosures>},
    {"number of path change enclosures ", &sizeOf<Enclosures, &Lists::pathChangedEnclosures>},
    {"number of current logical disks ", &sizeOf<LogicalDisks, &Lists::logicalDisks>},
    {"number of new logical disks ", &sizeOf<LogicalDisks, &Lists::newLogicalDisks>},
    {"number of removed logical disks ", &sizeOf<LogicalDisks, &Lists::removedLogicalDisks>},
    {"number of current physical disks ", &sizeOf<PhysicalDisks, &Lists::physicalDisks>},
    {"number of new physical disks ", &sizeOf<PhysicalDisks, &Lists::newPhysicalDisks>},
    {"number of removed physical disks ", &sizeOf<PhysicalDisks, &Lists::removedPhysicalDisks>},
    {"number of config changed physical disks ",
     &sizeOf<PhysicalDisks, &Lists::configChangedPhysicalDisks>},
    {"number of spare state change physical disks ",
     &sizeOf<PhysicalDisks, &Lists::spareStateChangedPhysicalDisks>},
    {"number of path change physical disks ",
     &sizeOf<PhysicalDisks, &Lists::pathChangedPhysicalDisks>},
};

}  // namespace

void ZELVeloraArrayProvider::_controllerPasses(const CmpiCpp::CmpiContext& context,
                                               bool indicationsEnabled) {
  ControllerChangeLists lists;
  // The collection does not change during the passes: everything is only listed.
  for (unsigned index = 0; index < _collection.size(); ++index) {
    if (auto* controller =
            dynamic_cast<ZEL_VLArrayController*>(_collection.getManagedInstance(index))) {
      _controllerPass(*controller, context, indicationsEnabled, lists);
    }
  }
}

void ZELVeloraArrayProvider::_controllerPass(ZEL_VLArrayController& controller,
                                             const CmpiCpp::CmpiContext& context,
                                             bool indicationsEnabled,
                                             ControllerChangeLists& lists) {
  _logger.info("handling controller");
  lists.clear();
  controller.manageDynamic(indicationsEnabled, context, lists);
  _logger.info("returned from manage dynamic");
  _logChangeListSizes(lists);
  // The creation of new enclosure, disk and logical-drive instances, the removal of the
  // vanished ones and the path and membership changes (against lists.previous...) go here
  // once those instance classes exist.
}

void ZELVeloraArrayProvider::_logChangeListSizes(const ControllerChangeLists& lists) {
  for (const ListSize& each : kListSizes) {
    _logger.info("%s%d:", each.text, static_cast<int>(each.size(lists)));
  }
}

std::vector<CmpiCpp::CmpiInstance> ZELVeloraArrayProvider::_consolidatedStatus() {
  // The storage-specific collection builds the consolidated status; without it (and always
  // when there is no controller) there is nothing to post.
  return {};
}

void ZELVeloraArrayProvider::_postConsolidatedStatus(
    const CmpiCpp::CmpiContext& context, const std::vector<CmpiCpp::CmpiInstance>& statuses) {
  for (const CmpiCpp::CmpiInstance& status : statuses) {
    ZELUtil::postStatus(_logger, context, status);
  }
}

}  // namespace ZEL
