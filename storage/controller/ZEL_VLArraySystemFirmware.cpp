/*
 * Ties one array system to its controller firmware under the roles System and InstalledSoftware,
 * using TwoWayAssociation unchanged.
 */
#include "controller/ZEL_VLArraySystemFirmware.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLFirmware.h"

namespace ZEL {

// ZEL_VLFirmwareArraySystem links the same two classes under other roles, so keep the two apart.
ZEL_VLArraySystemFirmware::ZEL_VLArraySystemFirmware(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLArraySystem* arraySystem,
                                                     ZEL_VLFirmware* firmware)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemFirmware", "System", "InstalledSoftware"},
                        AssociationEnd(arraySystem), AssociationEnd(firmware)) {}

}  // namespace ZEL
