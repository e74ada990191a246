/*
 * Ties a controller to its card. Roles and ends pair up by position, so the controller comes first
 * as Dependent and the package second as Antecedent, the reverse of the constructor's parameter
 * order.
 */
#include "controller/ZEL_VLArrayControllerPhysicalPackageArrayController.h"

#include "controller/ZEL_VLArrayController.h"
#include "controller/ZEL_VLArrayControllerPhysicalPackage.h"

namespace ZEL {

ZEL_VLArrayControllerPhysicalPackageArrayController::
    ZEL_VLArrayControllerPhysicalPackageArrayController(
        Logger& logger, const std::string& nameSpace,
        ZEL_VLArrayControllerPhysicalPackage* arrayControllerPhysicalPackage,
        ZEL_VLArrayController* arrayController)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLArrayControllerPhysicalPackageArrayController", "Dependent", "Antecedent"},
          AssociationEnd(arrayController), AssociationEnd(arrayControllerPhysicalPackage)) {}

}  // namespace ZEL
