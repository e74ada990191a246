/*
 * Fills the provider's collection with view instances and keeps the disk views in step with the
 * hardware. Creation runs once per controller and makes the fixed views first, then one per
 * logical drive and one per physical disk. The update asks every controller view whether its disks
 * changed, hides the disk views of those that say yes, makes new ones and lets the collection
 * clean up. Both paths share createExtentViews, so first-made and rebuilt disk views come out
 * alike.
 */
#include "views/ViewClassManager.h"

#include "VeloraArrayEnums.h"
#include "core/base/CollectionSink.h"
#include "core/base/HeldInstances.h"
#include "views/KXVC_VLBattery.h"
#include "views/KXVC_VLController.h"
#include "views/KXVC_VLControllerFirmware.h"
#include "views/KXVC_VLStorageExtent.h"
#include "views/KXVC_VLStorageVolume.h"

#include <string>
#include <vector>

namespace ZEL {
namespace {

const std::string kNamespace = kViewNamespace;

// A failed read counts as no battery, so no battery view is made for that controller.
bool cacheHasBattery(const VeloraArrayControllerData& data) {
  cacheHasBatteryEnum hasBattery{};
  return data.getCacheHasBattery(hasBattery) == 0 && hasBattery == kCacheHasBattery;
}

// Whether `extent` belongs to one of `controllers`.
bool ofAny(const KXVC_VLStorageExtent& extent, const std::vector<KXVC_VLController*>& controllers) {
  for (const KXVC_VLController* controller : controllers) {
    if (extent.belongsToController(controller->getControllerNumber())) return true;
  }
  return false;
}

}  // namespace

ViewClassManager::ViewClassManager(Logger& logger, CmpiManagedInstanceCollection& collection)
    : _logger(logger), _collection(collection) {}

void ViewClassManager::createViewClassInstances(int controllerNumber,
                                                VeloraArrayController* controller) {
  _logger.info("_createViewClassInstances");
  if (controller == nullptr) return;
  const VeloraArrayControllerData data = controller->getVLData();
  CollectionSink sink(_collection);
  sink.make<KXVC_VLController>(_logger, kNamespace, controllerNumber, controller);
  sink.make<KXVC_VLControllerFirmware>(_logger, kNamespace, controllerNumber, controller);
  if (cacheHasBattery(data)) {
    sink.make<KXVC_VLBattery>(_logger, kNamespace, controllerNumber, controller);
  }
  std::vector<VeloraArrayLogicalDisk> drives;
  controller->getLastLogicalDisks(drives);
  // Only the length of the stored list is used. Each volume view looks its drive up by position
  // itself, and falls back to its caption as DeviceID if the current list is shorter.
  for (unsigned int i = 0; i < drives.size(); ++i) {
    sink.make<KXVC_VLStorageVolume>(_logger, kNamespace, controllerNumber, i, controller);
  }
  createExtentViews(controllerNumber, controller);
}

void ViewClassManager::updateViewClassInstances() {
  _logger.info("::_updateViewClassInstances");
  // The answers are gathered in one pass and kept, because needsRescan reports changes since it
  // was last asked; a second call in the same run could say no.
  std::vector<KXVC_VLController*> rescanControllers;
  for (KXVC_VLController* view : heldInstancesOf<KXVC_VLController>(_collection)) {
    if (view->needsRescan()) rescanControllers.push_back(view);
  }
  if (rescanControllers.empty()) return;
  // Hiding has to come before the new views are made. In the other order this loop would find the
  // new views as well, since they belong to the same controllers, and hide them with the old ones.
  for (KXVC_VLStorageExtent* extent : heldInstancesOf<KXVC_VLStorageExtent>(_collection)) {
    if (extent->visible() && ofAny(*extent, rescanControllers)) {
      extent->setVisible(false);
    }
  }
  for (const KXVC_VLController* view : rescanControllers) {
    createExtentViews(view->getControllerNumber(), view->getController());
  }
  // Runs last, when the replacements are in the collection and the loop over the old extent
  // pointers is over.
  _collection.cleanup();
}

void ViewClassManager::createExtentViews(int controllerNumber, VeloraArrayController* controller) {
  const std::vector<VeloraArrayPhysicalDisk> disks = controller->getAllPhysicalDisks();
  CollectionSink sink(_collection);
  // The list only sets the count; each view receives its position and fetches the disk itself. An
  // empty list makes no views.
  for (unsigned int j = 0; j < disks.size(); ++j) {
    sink.make<KXVC_VLStorageExtent>(_logger, kNamespace, controllerNumber, j, controller);
  }
}

}  // namespace ZEL
