// ControllerFamily: the controller-wide part of the storage model, made and
// taken out as one.
//
// For one controller of the data source the family makes its twelve element
// instances (array system, physical package, firmware, port controller,
// product, array-system location, array controller, controller package,
// controller location, direct-attach port, SCSI protocol endpoint and SCSI
// protocol controller) and the eighteen associations among them and with the
// host computer system: thirty rows, always in the same order, which is the
// order the requests answer in. The rows go to an InstanceSink, which owns
// them; the ControllerModel that add answers holds non-owning pointers to the
// twelve elements, valid while the collection holds them. The family keeps the
// provider's logger by reference (every row logs through it) and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "core/base/InstanceSink.h"

#include <string>
#include <vector>

class VeloraArrayController;

namespace ZEL {

class ZEL_VLArrayController;
class ZEL_VLArrayControllerLocation;
class ZEL_VLArrayControllerPhysicalPackage;
class ZEL_VLArraySystem;
class ZEL_VLArraySystemLocation;
class ZEL_VLDAPort;
class ZEL_VLFirmware;
class ZEL_VLPhysicalPackage;
class ZEL_VLPortController;
class ZEL_VLProduct;
class ZEL_VLSCSIProtocolController;
class ZEL_VLSCSIProtocolEndpoint;

// The twelve elements of one controller's model, as the later families need
// them for their association ends (not owned).
struct ControllerModel {
  ZEL_VLArraySystem* arraySystem = nullptr;
  ZEL_VLPhysicalPackage* package = nullptr;
  ZEL_VLFirmware* firmware = nullptr;
  ZEL_VLPortController* portController = nullptr;
  ZEL_VLProduct* product = nullptr;
  ZEL_VLArraySystemLocation* arraySystemLocation = nullptr;
  ZEL_VLArrayController* arrayController = nullptr;
  ZEL_VLArrayControllerPhysicalPackage* controllerPackage = nullptr;
  ZEL_VLArrayControllerLocation* controllerLocation = nullptr;
  ZEL_VLDAPort* daPort = nullptr;
  ZEL_VLSCSIProtocolEndpoint* endpoint = nullptr;
  ZEL_VLSCSIProtocolController* scsiController = nullptr;

  // The elements in the order they are made.
  std::vector<CmpiManagedInstance*> elements() const;
};

class ControllerFamily {
 public:
  ControllerFamily(Logger& logger, const std::string& nameSpace);

  // Makes the thirty rows of controller `controllerNumber` into `sink`, each
  // element followed by its associations to the elements made before it; logs
  // "internalVLControllerNumber = %d" just before the direct-attach port.
  ControllerModel add(InstanceSink& sink, int controllerNumber, VeloraArrayController* controller,
                      const CmpiCpp::CmpiObjectPath& computerSystemPath);

  // Deletes the model's twelve elements from `collection` with every association
  // that names one of them, those to the host computer system and to elements of
  // other families included; the model's pointers are dangling afterwards. Null
  // pointers of the model are passed over.
  static void remove(CmpiManagedInstanceCollection& collection, const ControllerModel& model);

 private:
  // Rows 1 to 15: array system, physical package, firmware, port controller,
  // product and array-system location with their associations.
  void _addSystemRows(InstanceSink& sink, int n, VeloraArrayController* c,
                      const CmpiCpp::CmpiObjectPath& computerSystemPath, ControllerModel& m);
  // Rows 16 to 22: array controller, controller package and controller location.
  void _addControllerRows(InstanceSink& sink, int n, VeloraArrayController* c, ControllerModel& m);
  // Rows 23 to 30: direct-attach port, SCSI protocol endpoint and controller.
  void _addProtocolRows(InstanceSink& sink, int n, VeloraArrayController* c, ControllerModel& m);

  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL
