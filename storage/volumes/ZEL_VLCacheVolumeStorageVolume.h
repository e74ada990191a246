// ZEL_VLCacheVolumeStorageVolume: the association of a cache pair of one controller, a
// logical drive of volume type 3 and the type-2 drive (the cache volume) whose related LUN
// names it.
// Keys: Dependent = the type-3 drive's volume, Antecedent = the type-2 drive's volume.
// Unlike the other associations it owns its two ends: volumes made for the pair alone and
// never handed to the collection, freed with the association. Their paths equal those of
// the collection's volumes of the same drives, so requests from either collection volume
// reach the other, and the removal of either drive takes the association with it. Made at
// discovery only. Not thread-safe: the provider lock covers every call.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include <memory>

namespace ZEL {

class ZEL_VLStorageVolume;

class ZEL_VLCacheVolumeStorageVolume : public TwoWayAssociation {
 public:
  ZEL_VLCacheVolumeStorageVolume(Logger& logger, const std::string& nameSpace,
                                 std::unique_ptr<ZEL_VLStorageVolume> volume,
                                 std::unique_ptr<ZEL_VLStorageVolume> cacheVolume);
  ~ZEL_VLCacheVolumeStorageVolume() override;

 private:
  std::unique_ptr<ZEL_VLStorageVolume> _volume;
  std::unique_ptr<ZEL_VLStorageVolume> _cacheVolume;
};

}  // namespace ZEL
