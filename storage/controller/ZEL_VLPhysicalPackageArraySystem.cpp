/*
 * Ties an array system to the physical package it depends on, through TwoWayAssociation.
 */
#include "controller/ZEL_VLPhysicalPackageArraySystem.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLPhysicalPackage.h"

namespace ZEL {

// The package is the first parameter but the second end, because Dependent, the array system's
// role, is named first.
ZEL_VLPhysicalPackageArraySystem::ZEL_VLPhysicalPackageArraySystem(
    Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
    ZEL_VLArraySystem* arraySystem)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPhysicalPackageArraySystem", "Dependent", "Antecedent"},
                        AssociationEnd(arraySystem), AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
