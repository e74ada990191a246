/*
 * Ties a firmware identity to the array system that depends on it, using
 * FirmwareIdentityAssociation as base.
 */
#include "controller/ZEL_VLFirmwareArraySystem.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLFirmware.h"

namespace ZEL {

// The firmware comes first among the parameters but second among the ends, since Antecedent is the
// second role.
ZEL_VLFirmwareArraySystem::ZEL_VLFirmwareArraySystem(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLFirmware* firmware,
                                                     ZEL_VLArraySystem* arraySystem)
    : FirmwareIdentityAssociation(logger, nameSpace,
                                  Shape{"ZEL_VLFirmwareArraySystem", "Dependent", "Antecedent"},
                                  AssociationEnd(arraySystem), AssociationEnd(firmware)) {}

}  // namespace ZEL
