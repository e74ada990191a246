// ZEL_VLStorageSetting: the redundancy setting of one logical drive of a RAID
// controller, as goal, maximum and minimum values.
//
// Key: InstanceID ("ZEL_VLStorageSetting-" and the drive's serial number),
// made from the serial number kept at construction, so the path never reads
// controller data. Data: the drive's fault tolerance, the drive found again
// in the controller's last polled logical drives on every getInstance
// (status 100 when it is gone). Owned by the provider's collection; attached
// to the drive's volume by an association. No lock of its own.
#pragma once

#include "volumes/LogicalDriveElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageSetting : public LogicalDriveElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLStorageSetting";

  ZEL_VLStorageSetting(Logger& logger, const std::string& nameSpace, int controllerNumber,
                       const VeloraArrayLogicalDisk& drive, VeloraArrayController* controller);

  // The path of the kept serial number alone, built once and then kept; reads no
  // controller data.
  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL
