/*
 * Links one disk drive to the storage extent it provides. The constructor passes the role names
 * and both ends to TwoWayAssociation; the ends follow the order of the roles, so the drive is
 * Antecedent and the extent Dependent.
 */
#include "disks/ZEL_VLDiskDriveStorageExtent.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLStorageExtent.h"

namespace ZEL {

ZEL_VLDiskDriveStorageExtent::ZEL_VLDiskDriveStorageExtent(Logger& logger,
                                                           const std::string& nameSpace,
                                                           ZEL_VLDiskDrive* drive,
                                                           ZEL_VLStorageExtent* extent)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDiskDriveStorageExtent", "Antecedent", "Dependent"},
                        AssociationEnd(drive), AssociationEnd(extent)) {}

}  // namespace ZEL
