#include "ZEL_VLPhysicalPackageArraySystem.h"

#include "ZEL_VLArraySystem.h"
#include "ZEL_VLPhysicalPackage.h"

namespace ZEL {

ZEL_VLPhysicalPackageArraySystem::ZEL_VLPhysicalPackageArraySystem(
    Logger& logger, const std::string& nameSpace, ZEL_VLPhysicalPackage* physicalPackage,
    ZEL_VLArraySystem* arraySystem)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLPhysicalPackageArraySystem", "Dependent", "Antecedent"},
                        AssociationEnd(arraySystem), AssociationEnd(physicalPackage)) {}

}  // namespace ZEL
