// The initial discovery of the storage provider: one walk over every RAID
// controller of the data source, storing each controller's change-detection
// baselines and creating its managed instances in the collection.
#include "core/ZELVeloraArrayProvider.h"

#include "InternalVeloraArrayControllerMRA.h"
#include "VeloraArrayController.h"
#include "ZEL/ZELUtil.h"
#include "controller/ZEL_VLArrayController.h"
#include "controller/ZEL_VLArrayControllerLocation.h"
#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"
#include "controller/ZEL_VLArrayControllerPhysicalPackageArrayController.h"
#include "controller/ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation.h"
#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLArraySystemArrayController.h"
#include "controller/ZEL_VLArraySystemDAPort.h"
#include "controller/ZEL_VLArraySystemFirmware.h"
#include "controller/ZEL_VLArraySystemLocation.h"
#include "controller/ZEL_VLArraySystemPortController.h"
#include "controller/ZEL_VLArraySystemSCSIProtocolController.h"
#include "controller/ZEL_VLArraySystemSCSIProtocolEndpoint.h"
#include "controller/ZEL_VLComputerSystemArraySystem.h"
#include "controller/ZEL_VLComputerSystemPortController.h"
#include "controller/ZEL_VLDAPort.h"
#include "controller/ZEL_VLDAPortSCSIProtocolEndpoint.h"
#include "controller/ZEL_VLFirmware.h"
#include "controller/ZEL_VLFirmwareArraySystem.h"
#include "controller/ZEL_VLPhysicalPackage.h"
#include "controller/ZEL_VLPhysicalPackageArrayControllerPhysicalPackage.h"
#include "controller/ZEL_VLPhysicalPackageArraySystem.h"
#include "controller/ZEL_VLPhysicalPackageArraySystemLocation.h"
#include "controller/ZEL_VLPhysicalPackagePortController.h"
#include "controller/ZEL_VLPortController.h"
#include "controller/ZEL_VLProduct.h"
#include "controller/ZEL_VLProductPhysicalPackage.h"
#include "controller/ZEL_VLSCSIProtocolController.h"
#include "controller/ZEL_VLSCSIProtocolEndpoint.h"
#include "controller/ZEL_VLSCSIProtocolEndpointSCSIProtocolController.h"

#include <vector>

namespace ZEL {
namespace {

int count(std::size_t size) {
  return static_cast<int>(size);
}

}  // namespace

void ZELVeloraArrayProvider::_cmpiManagedInstanceFactory() {
  _logger.info("_cmpiManagedInstanceFactory");
  const CmpiCpp::CmpiObjectPath computerSystemPath = ZELUtil::getComputerSystemPath();
  VeloraArrayController* controller = _internalVLControllerMRA->getFirstData();
  if (controller == nullptr) {
    _logger.error("failed to _internalVLControllerMRA::getFirstData()");
    return;
  }
  std::vector<ZEL_VLArraySystem*> arraySystems;
  for (int controllerNumber = 1; controller != nullptr; ++controllerNumber) {
    _storeBaselines(controller);
    _createControllerModel(controllerNumber, controller, computerSystemPath, arraySystems);
    controller = _internalVLControllerMRA->getNextData(controller);
  }
}

void ZELVeloraArrayProvider::_storeBaselines(VeloraArrayController* controller) {
  std::vector<VeloraArrayPhysicalDisk> physicalDisks = controller->getAllPhysicalDisks();
  std::vector<VeloraArrayLogicalDisk> logicalDisks = controller->getAllLogicalDisks();
  _logger.info("all logicals right after getFirst: %d", count(logicalDisks.size()));
  _logger.info("all physicals right after getFirst: %d", count(physicalDisks.size()));
  for (std::size_t j = 0; j < physicalDisks.size(); ++j) {
    const std::vector<VeloraArrayPhysicalPath> paths = physicalDisks[j].getPaths();
    _logger.info("previous paths for physical right after getFirst %d: %d", count(j),
                 count(paths.size()));
    physicalDisks[j].setLastAllPhysicalPaths(paths);
  }
  controller->setLastAllPhysicalDisks(physicalDisks);
  for (std::size_t k = 0; k < logicalDisks.size(); ++k) {
    _logger.info("previous physicals for logical right after getFirst %d: %d", count(k),
                 count(logicalDisks[k].getLastAllPhysicalDisks().size()));
    logicalDisks[k].setLastAllPhysicalDisks(logicalDisks[k].logicalToAllPhysicals(physicalDisks));
  }
  controller->setLastLogicalDisks(logicalDisks);
  std::vector<VeloraArrayEnclosure> enclosures = controller->getAllEnclosures();
  for (std::size_t l = 0; l < enclosures.size(); ++l) {
    const std::vector<VeloraArrayPhysicalPath> paths = enclosures[l].getPaths();
    _logger.info("previous paths for enclosure right after getFirst %d: %d", count(l),
                 count(paths.size()));
    enclosures[l].setLastAllPhysicalPaths(paths);
  }
  controller->setLastAllEnclosures(enclosures);
  controller->setConsumedDiskVectorCount(controller->getDiskVectorCount());
  controller->setLastVLData(controller->getVLData());
  controller->setConsumedControllerDataCount(controller->getControllerDataCount());
}

void ZELVeloraArrayProvider::_createControllerModel(
    int controllerNumber, VeloraArrayController* controller,
    const CmpiCpp::CmpiObjectPath& computerSystemPath,
    std::vector<ZEL_VLArraySystem*>& arraySystems) {
  const int n = controllerNumber;
  VeloraArrayController* c = controller;
  const std::string& ns = PROVIDER_NAMESPACE;
  Logger& log = _logger;
  auto* arraySystem = _add(new ZEL_VLArraySystem(log, ns, n, c));
  arraySystems.push_back(arraySystem);
  _add(new ZEL_VLComputerSystemArraySystem(log, ns, computerSystemPath, arraySystem));
  auto* package = _add(new ZEL_VLPhysicalPackage(log, ns, n, c));
  _add(new ZEL_VLPhysicalPackageArraySystem(log, ns, package, arraySystem));
  auto* firmware = _add(new ZEL_VLFirmware(log, ns, n, c));
  _add(new ZEL_VLFirmwareArraySystem(log, ns, firmware, arraySystem));
  _add(new ZEL_VLArraySystemFirmware(log, ns, arraySystem, firmware));
  auto* portController = _add(new ZEL_VLPortController(log, ns, n, c));
  _add(new ZEL_VLArraySystemPortController(log, ns, arraySystem, portController));
  _add(new ZEL_VLPhysicalPackagePortController(log, ns, package, portController));
  _add(new ZEL_VLComputerSystemPortController(log, ns, computerSystemPath, portController));
  auto* product = _add(new ZEL_VLProduct(log, ns, n, c));
  _add(new ZEL_VLProductPhysicalPackage(log, ns, product, package));
  auto* arraySystemLocation = _add(new ZEL_VLArraySystemLocation(log, ns, n, c));
  _add(new ZEL_VLPhysicalPackageArraySystemLocation(log, ns, package, arraySystemLocation));
  auto* arrayController = _add(new ZEL_VLArrayController(log, ns, n, c));
  _add(new ZEL_VLArraySystemArrayController(log, ns, arraySystem, arrayController));
  auto* controllerPackage = _add(new ZEL_VLArrayControllerPhysicalPackage(log, ns, n, c));
  _add(new ZEL_VLArrayControllerPhysicalPackageArrayController(log, ns, controllerPackage,
                                                               arrayController));
  _add(
      new ZEL_VLPhysicalPackageArrayControllerPhysicalPackage(log, ns, package, controllerPackage));
  auto* controllerLocation = _add(new ZEL_VLArrayControllerLocation(log, ns, n, c));
  _add(new ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation(log, ns, controllerPackage,
                                                                       controllerLocation));
  _logger.info("internalVLControllerNumber = %d", n);
  auto* daPort = _add(new ZEL_VLDAPort(log, ns, n, c));
  _add(new ZEL_VLArraySystemDAPort(log, ns, arraySystem, daPort));
  auto* endpoint = _add(new ZEL_VLSCSIProtocolEndpoint(log, ns, n, c));
  _add(new ZEL_VLArraySystemSCSIProtocolEndpoint(log, ns, arraySystem, endpoint));
  _add(new ZEL_VLDAPortSCSIProtocolEndpoint(log, ns, daPort, endpoint));
  auto* scsiController = _add(new ZEL_VLSCSIProtocolController(log, ns, n, c));
  _add(new ZEL_VLArraySystemSCSIProtocolController(log, ns, arraySystem, scsiController));
  _add(new ZEL_VLSCSIProtocolEndpointSCSIProtocolController(log, ns, endpoint, scsiController));
}

}  // namespace ZEL
