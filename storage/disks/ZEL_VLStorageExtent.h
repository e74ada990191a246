// ZEL_VLStorageExtent: the primordial storage extent of one physical disk.
//
// Keys: SystemCreationClassName, CreationClassName, SystemName (the
// controller identifier), DeviceID ("model-serial", or "box:bay" for a disk
// without a serial number), from the identity kept at construction. Data: the
// disk found again in the controller's last polled disk list on every
// getInstance (status 100 when it is gone). One per disk, created by the disk
// family; owned by the provider's collection. No lock of its own.
#pragma once

#include "core/base/ElementKeys.h"
#include "disks/DiskElement.h"

#include <string>

namespace ZEL {

class ZEL_VLStorageExtent : public DiskElement {
 public:
  static constexpr const char* kClassName = kStorageExtentClass;

  ZEL_VLStorageExtent(Logger& logger, const std::string& nameSpace, int controllerNumber,
                      const VeloraArrayPhysicalDisk& disk, VeloraArrayController* controller);

  CmpiCpp::CmpiInstance getInstance() override;

 protected:
  KeyList keys(const VeloraArrayControllerData& data) const override;
};

}  // namespace ZEL
