/*
 * Links a disk drive to its target SCSI endpoint; the constructor takes the drive first but passes
 * the endpoint as the first end, because the shape starts with AvailableSAP.
 */
#include "enclosures/ZEL_VLDiskDriveTSASSCSIProtocolEndpoint.h"

#include "disks/ZEL_VLDiskDrive.h"
#include "enclosures/ZEL_VLTSASSCSIProtocolEndpoint.h"

namespace ZEL {

ZEL_VLDiskDriveTSASSCSIProtocolEndpoint::ZEL_VLDiskDriveTSASSCSIProtocolEndpoint(
    Logger& logger, const std::string& nameSpace, ZEL_VLDiskDrive* drive,
    ZEL_VLTSASSCSIProtocolEndpoint* endpoint)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLDiskDriveTSASSCSIProtocolEndpoint", "AvailableSAP", "ManagedElement"},
          AssociationEnd(endpoint), AssociationEnd(drive)) {}

}  // namespace ZEL
