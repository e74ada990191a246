/*
 * Builds the set of instances that describe one array controller and later takes its elements out
 * of a collection again. add runs three steps in a fixed order, and each creates elements through
 * the sink, stores them in a ControllerModel and links them with association rows. Later steps
 * read elements that earlier ones put into the model, so the steps cannot be reordered freely. The
 * caller keeps the returned model, and remove uses it to find the paths of the elements.
 */
#include "controller/ControllerFamily.h"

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
#include "core/base/ElementRemoval.h"

namespace ZEL {

// Lists the elements in the order in which add creates them. The association rows are not kept in
// the model and so do not appear here. An element added to the model must be added to this list
// too, or remove will not pass on its path.
std::vector<CmpiManagedInstance*> ControllerModel::elements() const {
  return {arraySystem,     package,           firmware,
          portController,  product,           arraySystemLocation,
          arrayController, controllerPackage, controllerLocation,
          daPort,          endpoint,          scsiController};
}

ControllerFamily::ControllerFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

// The system rows come first because both later steps link to m.arraySystem, and the controller
// step also links to m.package. The model returned holds plain pointers to what the sink made, and
// nothing in this class deletes them.
ControllerModel ControllerFamily::add(InstanceSink& sink, int controllerNumber,
                                      VeloraArrayController* controller,
                                      const CmpiCpp::CmpiObjectPath& computerSystemPath) {
  ControllerModel model;
  _addSystemRows(sink, controllerNumber, controller, computerSystemPath, model);
  _addControllerRows(sink, controllerNumber, controller, model);
  _logger.info("internalVLControllerNumber = %d", controllerNumber);
  _addProtocolRows(sink, controllerNumber, controller, model);
  return model;
}

// Each element is made before the rows that refer to it, since an association takes the pointers
// already stored in the model. Moving a link above its element would pass on a pointer that has
// not been set yet.
void ControllerFamily::_addSystemRows(InstanceSink& sink, int n, VeloraArrayController* c,
                                      const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                      ControllerModel& m) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  m.arraySystem = sink.make<ZEL_VLArraySystem>(log, ns, n, c);
  // The computer system is not created here, so it is given as an object path, while the array
  // system is given as an instance.
  sink.make<ZEL_VLComputerSystemArraySystem>(log, ns, computerSystemPath, m.arraySystem);
  m.package = sink.make<ZEL_VLPhysicalPackage>(log, ns, n, c);
  sink.make<ZEL_VLPhysicalPackageArraySystem>(log, ns, m.package, m.arraySystem);
  m.firmware = sink.make<ZEL_VLFirmware>(log, ns, n, c);
  sink.make<ZEL_VLFirmwareArraySystem>(log, ns, m.firmware, m.arraySystem);
  // Links the same two elements as the row before, but as a different association class with the
  // arguments the other way round. Both rows are made.
  sink.make<ZEL_VLArraySystemFirmware>(log, ns, m.arraySystem, m.firmware);
  m.portController = sink.make<ZEL_VLPortController>(log, ns, n, c);
  sink.make<ZEL_VLArraySystemPortController>(log, ns, m.arraySystem, m.portController);
  sink.make<ZEL_VLPhysicalPackagePortController>(log, ns, m.package, m.portController);
  // The port controller is linked three times: to the array system, to the package and to the
  // computer system's path.
  sink.make<ZEL_VLComputerSystemPortController>(log, ns, computerSystemPath, m.portController);
  m.product = sink.make<ZEL_VLProduct>(log, ns, n, c);
  sink.make<ZEL_VLProductPhysicalPackage>(log, ns, m.product, m.package);
  m.arraySystemLocation = sink.make<ZEL_VLArraySystemLocation>(log, ns, n, c);
  sink.make<ZEL_VLPhysicalPackageArraySystemLocation>(log, ns, m.package, m.arraySystemLocation);
}

// Needs m.arraySystem and m.package from _addSystemRows. The array controller gets a package of
// its own, separate from the one of the array system.
void ControllerFamily::_addControllerRows(InstanceSink& sink, int n, VeloraArrayController* c,
                                          ControllerModel& m) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  m.arrayController = sink.make<ZEL_VLArrayController>(log, ns, n, c);
  sink.make<ZEL_VLArraySystemArrayController>(log, ns, m.arraySystem, m.arrayController);
  m.controllerPackage = sink.make<ZEL_VLArrayControllerPhysicalPackage>(log, ns, n, c);
  sink.make<ZEL_VLArrayControllerPhysicalPackageArrayController>(log, ns, m.controllerPackage,
                                                                 m.arrayController);
  // Joins the two packages, with the array system's package first and the controller's package
  // second.
  sink.make<ZEL_VLPhysicalPackageArrayControllerPhysicalPackage>(log, ns, m.package,
                                                                 m.controllerPackage);
  m.controllerLocation = sink.make<ZEL_VLArrayControllerLocation>(log, ns, n, c);
  sink.make<ZEL_VLArrayControllerPhysicalPackageArrayControllerLocation>(
      log, ns, m.controllerPackage, m.controllerLocation);
}

// Takes only m.arraySystem from the earlier steps. It links port, endpoint and protocol controller
// to the array system one by one, and also in a chain from port to endpoint to protocol
// controller.
void ControllerFamily::_addProtocolRows(InstanceSink& sink, int n, VeloraArrayController* c,
                                        ControllerModel& m) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  m.daPort = sink.make<ZEL_VLDAPort>(log, ns, n, c);
  sink.make<ZEL_VLArraySystemDAPort>(log, ns, m.arraySystem, m.daPort);
  m.endpoint = sink.make<ZEL_VLSCSIProtocolEndpoint>(log, ns, n, c);
  sink.make<ZEL_VLArraySystemSCSIProtocolEndpoint>(log, ns, m.arraySystem, m.endpoint);
  sink.make<ZEL_VLDAPortSCSIProtocolEndpoint>(log, ns, m.daPort, m.endpoint);
  m.scsiController = sink.make<ZEL_VLSCSIProtocolController>(log, ns, n, c);
  sink.make<ZEL_VLArraySystemSCSIProtocolController>(log, ns, m.arraySystem, m.scsiController);
  sink.make<ZEL_VLSCSIProtocolEndpointSCSIProtocolController>(log, ns, m.endpoint,
                                                              m.scsiController);
}

// Collects all paths before it starts to remove, so no element pointer of the model is used here
// once removal has begun. The model is not changed, so its pointers should not be used after this
// call.
void ControllerFamily::remove(CmpiManagedInstanceCollection& collection,
                              const ControllerModel& model) {
  std::vector<CmpiCpp::CmpiObjectPath> paths;
  for (CmpiManagedInstance* element : model.elements()) {
    // Entries that were never filled are skipped, so a partly filled model can be passed as well.
    if (element != nullptr) paths.push_back(element->getPath());
  }
  removeElements(collection, paths);
}

}  // namespace ZEL
