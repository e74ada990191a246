/*
 * Ties a port controller to the physical package it depends on, entirely through the
 * TwoWayAssociation constructor.
 */
#include "controller/ZEL_VLPhysicalPackagePortController.h"

#include "controller/ZEL_VLPhysicalPackage.h"
#include "controller/ZEL_VLPortController.h"

namespace ZEL {

// The port controller goes first to match "Dependent"; swapping the ends would reverse the
// relation.
ZEL_VLPhysicalPackagePortController::ZEL_VLPhysicalPackagePortController(
    Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
    ZEL_VLPortController* portController)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPhysicalPackagePortController", "Dependent", "Antecedent"},
                        AssociationEnd(portController), AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
