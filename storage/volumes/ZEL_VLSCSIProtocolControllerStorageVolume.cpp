/*
 * Links a volume to the SCSI protocol controller that presents it, and adds the access mode and
 * device number to the instance through the addExtraProperties override.
 */
#include "volumes/ZEL_VLSCSIProtocolControllerStorageVolume.h"

#include "controller/ZEL_VLSCSIProtocolController.h"
#include "volumes/ZEL_VLStorageVolume.h"

#include <cstdint>
#include <string>

namespace ZEL {

namespace {

// DeviceAccess: the volume is presented for reading and writing.
const unsigned short kReadWrite = 2;

}  // namespace

ZEL_VLSCSIProtocolControllerStorageVolume::ZEL_VLSCSIProtocolControllerStorageVolume(
    Logger& logger, const std::string& nameSpace, ZEL_VLSCSIProtocolController* scsiController,
    ZEL_VLStorageVolume* volume, int logicalVolumeNumber)
    : TwoWayAssociation(
          logger, nameSpace,
          Shape{"ZEL_VLSCSIProtocolControllerStorageVolume", "Dependent", "Antecedent"},
          AssociationEnd(volume), AssociationEnd(scsiController)),
      _logicalVolumeNumber(logicalVolumeNumber) {}

// The device number goes out as decimal text. The cast must come before to_string: 3 gives "3",
// and -1 gives "4294967295" where it would otherwise give "-1".
void ZEL_VLSCSIProtocolControllerStorageVolume::addExtraProperties(
    CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("DeviceAccess", kReadWrite);
  // A negative number reads as its unsigned 32-bit value.
  instance.addProperty("DeviceNumber",
                       std::to_string(static_cast<std::uint32_t>(_logicalVolumeNumber)));
}

}  // namespace ZEL
