/*
 * Presents a drive carrier's application firmware as a software identity. DriveCarrierFirmware
 * does the shared work; this class gives it the class name, the display name and, through
 * revision(), the carrier's application revision.
 */
#include "disks/ZEL_VLVeloraDriveCarrierAppFirmware.h"

namespace ZEL {
namespace {

const char* const kFirmwareName = "Velora Drive Carrier Application Firmware";

}  // namespace

ZEL_VLVeloraDriveCarrierAppFirmware::ZEL_VLVeloraDriveCarrierAppFirmware(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller)
    : DriveCarrierFirmware(logger, nameSpace, controllerNumber, disk, controller, kClassName,
                           kFirmwareName) {}

int ZEL_VLVeloraDriveCarrierAppFirmware::revision(const VeloraArrayPhysicalDisk& disk) const {
  return disk.getVeloraCarrierAppFWRev();
}

}  // namespace ZEL
