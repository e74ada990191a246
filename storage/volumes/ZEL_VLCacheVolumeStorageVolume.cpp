/*
 * Links the two volumes of a cache pair and keeps them alive as long as the link.
 */
#include "volumes/ZEL_VLCacheVolumeStorageVolume.h"

#include "volumes/ZEL_VLStorageVolume.h"

#include <utility>

namespace ZEL {

// The base is built before the members, so get() still reads both pointers before std::move
// empties the parameters.
ZEL_VLCacheVolumeStorageVolume::ZEL_VLCacheVolumeStorageVolume(
    Logger& logger, const std::string& nameSpace, std::unique_ptr<ZEL_VLStorageVolume> volume,
    std::unique_ptr<ZEL_VLStorageVolume> cacheVolume)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLCacheVolumeStorageVolume", "Dependent", "Antecedent"},
                        AssociationEnd(volume.get()), AssociationEnd(cacheVolume.get())),
      _volume(std::move(volume)),
      _cacheVolume(std::move(cacheVolume)) {}

ZEL_VLCacheVolumeStorageVolume::~ZEL_VLCacheVolumeStorageVolume() = default;

}  // namespace ZEL
