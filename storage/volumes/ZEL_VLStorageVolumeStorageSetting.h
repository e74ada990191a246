// ZEL_VLStorageVolumeStorageSetting: a two-way association of one logical drive's model,
// the volume with the setting that describes its redundancy.
// Keys: ManagedElement = the ZEL_VLStorageVolume, SettingData = the ZEL_VLStorageSetting.
// Extra properties: IsCurrent and IsDefault, both constant. Both ends belong to the same
// collection and are not owned; every path is asked anew from them. Not thread-safe: the
// provider lock covers every call.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLStorageSetting;
class ZEL_VLStorageVolume;

class ZEL_VLStorageVolumeStorageSetting : public TwoWayAssociation {
 public:
  ZEL_VLStorageVolumeStorageSetting(Logger& logger, const std::string& nameSpace,
                                    ZEL_VLStorageVolume* volume, ZEL_VLStorageSetting* setting);

 protected:
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;
};

}  // namespace ZEL
