// The worker's path step: the SAS target side of a path a held disk gained.
#include "core/ZELVeloraArrayProvider.h"

#include "VeloraArrayFunctions.h"
#include "controller/ZEL_VLArrayController.h"
#include "controller/ZEL_VLArraySystem.h"
#include "core/WorkerChanges.h"
#include "core/base/ControllerChangeLists.h"
#include "core/base/PendingInstances.h"
#include "disks/DiskElement.h"
#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLStorageExtent.h"
#include "enclosures/SasFamily.h"

#include <algorithm>
#include <cstddef>
#include <memory>

namespace ZEL {

namespace {

int count(std::size_t size) {
  return static_cast<int>(size);
}

// The paths `disk` had before this poll: its last paths in the snapshot taken
// before the refresh, found by serial number or, without one, box and bay.
std::vector<VeloraArrayPhysicalPath> previousPaths(const VeloraArrayPhysicalDisk& disk,
                                                   const ControllerChangeLists& lists) {
  const int found = findPhysicalDiskInVector(disk.getSerialNumber(), disk.getEnclosureBoxNumber(),
                                             disk.getBay(), lists.physicalDisksBefore());
  if (found < 0) return {};
  return lists.physicalDisksBefore()[static_cast<std::size_t>(found)].getLastAllPhysicalPaths();
}

// The position of `path`'s port among `paths`.
int positionOf(const VeloraArrayPhysicalPath& path,
               const std::vector<VeloraArrayPhysicalPath>& paths) {
  for (std::size_t position = 0; position < paths.size(); ++position) {
    if (paths[position].getPort() == path.getPort()) return static_cast<int>(position);
  }
  return 0;
}

// What a gained path is tied to, found in the collection (null when absent).
struct GainedPathEnds {
  ZEL_VLArraySystem* arraySystem = nullptr;
  ZEL_VLStorageExtent* extent = nullptr;
  ZEL_VLDiskDrive* drive = nullptr;
};

}  // namespace

void ZELVeloraArrayProvider::_createGainedPaths(const ZEL_VLArrayController& controller,
                                                const ControllerChangeLists& lists,
                                                WorkerChanges& changes) {
  const int controllerNumber = controller.getControllerNumber();
  SasFamily sas(_logger, PROVIDER_NAMESPACE);
  auto created = std::make_unique<PendingInstances>();
  for (std::size_t i = 0; i < lists.pathChangedPhysicalDisks.size(); ++i) {
    const VeloraArrayPhysicalDisk& disk = lists.pathChangedPhysicalDisks[i];
    const std::vector<VeloraArrayPhysicalPath> previous = previousPaths(disk, lists);
    _logger.info("previous paths for physical %d: %d", count(i), count(previous.size()));
    const std::vector<VeloraArrayPhysicalPath> current = disk.getPaths();
    _logger.info("current paths for physical %d: %d", count(i), count(current.size()));
    std::vector<VeloraArrayPhysicalPath> gained;
    findNewVLPhysicalPaths(previous, current, gained);
    _logger.info("new paths for physical %d: %d", count(i), count(gained.size()));
    // Only the first gained path of a poll gets its instances; a path that comes
    // back on a port whose target port the disk kept needs none.
    const auto unheld = std::find_if(gained.begin(), gained.end(), [&](const auto& path) {
      return !sas.holdsPathOn(_collection, controllerNumber, disk, path.getPort());
    });
    if (unheld == gained.end()) continue;
    const VeloraArrayPhysicalPath& path = *unheld;
    const int pathIndex =
        sas.nextPathIndex(_collection, controllerNumber, disk, positionOf(path, current));
    GainedPathEnds ends;
    for (CmpiManagedInstance* instance :
         _collection.getManagedInstances({CmpiCpp::CmpiName(ZEL_VLArraySystem::kClassName),
                                          CmpiCpp::CmpiName(ZEL_VLStorageExtent::kClassName),
                                          CmpiCpp::CmpiName(ZEL_VLDiskDrive::kClassName)})) {
      auto* system = dynamic_cast<ZEL_VLArraySystem*>(instance);
      if (ends.arraySystem == nullptr && system != nullptr &&
          system->getControllerNumber() == controllerNumber) {
        ends.arraySystem = system;
      }
      auto* extent = dynamic_cast<ZEL_VLStorageExtent*>(instance);
      if (ends.extent == nullptr && extent != nullptr &&
          extent->standsFor(disk, controllerNumber)) {
        _logger.info("found SE to associate");
        ends.extent = extent;
      }
      auto* drive = dynamic_cast<ZEL_VLDiskDrive*>(instance);
      if (ends.drive == nullptr && drive != nullptr && drive->standsFor(disk, controllerNumber)) {
        _logger.info("found disk drive to associate");
        ends.drive = drive;
      }
    }
    // A complete discovery leaves every controller its array system.
    if (ends.arraySystem == nullptr) continue;
    sas.addTargetPath(*created, controllerNumber, controller.getController(), disk, path, pathIndex,
                      ends.arraySystem, ends.drive, ends.extent,
                      sas.initiatorEndpointsOf(_collection, controllerNumber));
  }
  changes.instancesToAdd.push_back(std::move(created));
}

}  // namespace ZEL
