/*
 * Ties a disk drive to the array system it belongs to, by handing TwoWayAssociation the class
 * name, both key names and both ends. The ends stand in the order of the key names, so the array
 * system answers for GroupComponent.
 */
#include "disks/ZEL_VLArraySystemDiskDrive.h"

#include "controller/ZEL_VLArraySystem.h"
#include "disks/ZEL_VLDiskDrive.h"

namespace ZEL {

ZEL_VLArraySystemDiskDrive::ZEL_VLArraySystemDiskDrive(Logger& logger, const std::string& nameSpace,
                                                       ZEL_VLArraySystem* arraySystem,
                                                       ZEL_VLDiskDrive* drive)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLArraySystemDiskDrive", "GroupComponent", "PartComponent"},
                        AssociationEnd(arraySystem), AssociationEnd(drive)) {}

}  // namespace ZEL
