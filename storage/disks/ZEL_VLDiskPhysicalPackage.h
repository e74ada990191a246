// ZEL_VLDiskPhysicalPackage: one physical disk behind a RAID controller as a
// physical package.
//
// Keys: CreationClassName, Tag (the class name, "-", then the model's and
// serial number's words joined by "-", or for a disk without a serial number
// the controller number, "-", enclosure box number, ":" and bay), built from
// the identity kept at construction. Data: serial number, manufacturer,
// model, hot-plug ability and the printable path text of the disk found again
// by serial number (else box and bay) in a fresh copy of the controller's last
// polled disk list on every request; status 100 when it is gone. Created by
// the disk family for every disk and owned by the provider's collection; the
// controller belongs to the data source. No lock of its own.
#pragma once

#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class ZEL_VLDiskPhysicalPackage : public DiskElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLDiskPhysicalPackage";

  ZEL_VLDiskPhysicalPackage(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL
