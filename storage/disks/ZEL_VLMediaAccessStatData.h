// ZEL_VLMediaAccessStatData: the media-access statistics of one physical disk.
//
// Key: InstanceID, the class name, "-" and the drive's DeviceID ("model-serial",
// or "n-box:bay" for a disk without a serial number, so that two controllers'
// disks at the same box and bay stay apart), from the identity kept at
// construction. Data: the disk's counters, read from the disk found again in
// the controller's last polled disk list on every getInstance (status 100 when
// it is gone). Created by the disk family only for a disk that reports them;
// owned by the provider's collection. No lock of its own.
#pragma once

#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class ZEL_VLMediaAccessStatData : public DiskElement {
 public:
  static constexpr const char* kClassName = "ZEL_VLMediaAccessStatData";

  ZEL_VLMediaAccessStatData(Logger& logger, const std::string& nameSpace, int controllerNumber,
                            const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL
