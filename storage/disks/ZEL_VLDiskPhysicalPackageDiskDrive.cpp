/*
 * Links one disk drive to its physical package. The constructor takes the package first but passes
 * the drive on first, because the ends must follow the role order Dependent, Antecedent.
 */
#include "disks/ZEL_VLDiskPhysicalPackageDiskDrive.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLDiskPhysicalPackage.h"

namespace ZEL {

ZEL_VLDiskPhysicalPackageDiskDrive::ZEL_VLDiskPhysicalPackageDiskDrive(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskPhysicalPackage* package,
    ZEL_VLDiskDrive* drive)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDiskPhysicalPackageDiskDrive", "Dependent", "Antecedent"},
                        AssociationEnd(drive), AssociationEnd(package)) {}

}  // namespace ZEL
