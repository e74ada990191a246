/*
 * Presents a drive carrier's bootloader firmware as a software identity. DriveCarrierFirmware does
 * the shared work; this class gives it the names and, through revision(), the bootloader revision
 * instead of the application one.
 */
#include "disks/ZEL_VLVeloraDriveCarrierBootldrFirmware.h"

namespace ZEL {
namespace {

const char* const kFirmwareName = "Velora Drive Carrier Bootloader Firmware";

}  // namespace

ZEL_VLVeloraDriveCarrierBootldrFirmware::ZEL_VLVeloraDriveCarrierBootldrFirmware(
    Logger& logger, const std::string& nameSpace, int controllerNumber,
    const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller)
    : DriveCarrierFirmware(logger, nameSpace, controllerNumber, disk, controller, kClassName,
                           kFirmwareName) {}

int ZEL_VLVeloraDriveCarrierBootldrFirmware::revision(const VeloraArrayPhysicalDisk& disk) const {
  return disk.getVeloraCarrierBootLoaderFWRev();
}

}  // namespace ZEL
