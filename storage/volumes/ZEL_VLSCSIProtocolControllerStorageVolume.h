// ZEL_VLSCSIProtocolControllerStorageVolume: a two-way association of one logical drive's
// model, the controller's SCSI protocol controller presenting the drive's volume.
// Keys: Dependent = the ZEL_VLStorageVolume, Antecedent = the ZEL_VLSCSIProtocolController
// (the reverse of the constructor's order). Extra properties: DeviceAccess (read-write) and
// DeviceNumber, the drive's logical volume number as given at construction, kept and never
// refreshed. Both ends belong to the same collection and are not owned; every path is asked
// anew from them. Not thread-safe: the provider lock covers every call.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLSCSIProtocolController;
class ZEL_VLStorageVolume;

class ZEL_VLSCSIProtocolControllerStorageVolume : public TwoWayAssociation {
 public:
  ZEL_VLSCSIProtocolControllerStorageVolume(Logger& logger, const std::string& nameSpace,
                                            ZEL_VLSCSIProtocolController* scsiController,
                                            ZEL_VLStorageVolume* volume, int logicalVolumeNumber);

 protected:
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;

 private:
  const int _logicalVolumeNumber;
};

}  // namespace ZEL
