#include "disks/ZEL_VLDiskDriveFirmware.h"

#include "ZEL/ZELUtil.h"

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
  if (revision.empty()) return;
  instance.addProperty("VersionString", revision);
  if (!ZELUtil::validateVersion(revision)) return;
  unsigned short number = 0;
  if (ZELUtil::stringVersionToMajor(revision, number)) instance.addProperty("MajorVersion", number);
  if (ZELUtil::stringVersionToMinor(revision, number)) instance.addProperty("MinorVersion", number);
}

}  // namespace ZEL
