/*
 * Links one disk drive to its media-access statistics. The constructor only names the roles and
 * passes the ends to TwoWayAssociation: the drive as ManagedElement, the statistics as Stats.
 */
#include "disks/ZEL_VLDiskDriveMediaAccessStatData.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "disks/ZEL_VLMediaAccessStatData.h"

namespace ZEL {

ZEL_VLDiskDriveMediaAccessStatData::ZEL_VLDiskDriveMediaAccessStatData(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
    ZEL_VLMediaAccessStatData* statistics)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLDiskDriveMediaAccessStatData", "ManagedElement", "Stats"},
                        AssociationEnd(drive), AssociationEnd(statistics)) {}

}  // namespace ZEL
