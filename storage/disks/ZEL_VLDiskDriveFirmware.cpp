/*
 * Presents the firmware of one physical disk as a software identity. The constructor passes the
 * class name and display name to DiskFirmwareIdentity, and addVersion supplies the version part
 * from the disk it is given.
 */
#include "disks/ZEL_VLDiskDriveFirmware.h"

#include "core/base/VersionProperties.h"

namespace ZEL {
namespace {

const char* const kFirmwareName = "Disk Drive Firmware";

}  // namespace

ZEL_VLDiskDriveFirmware::ZEL_VLDiskDriveFirmware(Logger& logger, const std::string& nameSpace,
                                                 int controllerNumber,
                                                 const VeloraArrayPhysicalDisk& disk,
                                                 VeloraArrayController* controller)
    : DiskFirmwareIdentity(logger, nameSpace, controllerNumber, disk, controller, kClassName,
                           kFirmwareName) {}

void ZEL_VLDiskDriveFirmware::addVersion(const CmpiCpp::CmpiInstance& instance,
                                         const VeloraArrayPhysicalDisk& disk) const {
  const std::string revision = disk.getFirmWareRevision();
  // A disk without a revision gets no version properties at all, rather than blank ones.
  if (revision.empty()) return;
  addVersionProperties(instance, revision);
}

}  // namespace ZEL
