// ZEL_VLDiskDriveLocation: where one physical disk behind a RAID controller
// sits: its enclosure box and bay.
//
// Keys: Name (the class name), PhysicalPosition (the serial number's words
// joined, or for a disk without a serial number the controller number, "-",
// enclosure box number, ":" and bay), built from the identity kept at
// construction. Data: the controller's model from its last polled data
// ("UNKNOWN" when it cannot be read) and the path text and bay of the disk
// found again by serial number (else box and bay) in a fresh copy of the
// controller's last polled disk list on every request; status 100 when it is
// gone. Created by the disk family for every disk and owned by the provider's
// collection; the controller belongs to the data source. No lock of its own.
#pragma once

#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class ZEL_VLDiskDriveLocation : public DiskElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLDiskDriveLocation";

  ZEL_VLDiskDriveLocation(Logger& logger, const std::string& nameSpace, int controllerNumber,
                          const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL
