/*
 * Ties a volume to its setting by handing the base association a class name, two key names and the
 * two ends; the work added here is two constant properties put on an instance.
 */
#include "volumes/ZEL_VLStorageVolumeStorageSetting.h"

#include "volumes/ZEL_VLStorageSetting.h"
#include "volumes/ZEL_VLStorageVolume.h"

namespace ZEL {

namespace {

// IsCurrent and IsDefault: the setting is the volume's current and its default one.
const unsigned short kIsCurrent = 1;
const unsigned short kIsDefault = 1;

}  // namespace

// The ends go in the order of the key names: the volume answers to ManagedElement, the setting to
// SettingData.
ZEL_VLStorageVolumeStorageSetting::ZEL_VLStorageVolumeStorageSetting(Logger& logger,
                                                                     const std::string& nameSpace,
                                                                     ZEL_VLStorageVolume* volume,
                                                                     ZEL_VLStorageSetting* setting)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLStorageVolumeStorageSetting", "ManagedElement", "SettingData"},
                        AssociationEnd(volume), AssociationEnd(setting)) {}

void ZEL_VLStorageVolumeStorageSetting::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("IsCurrent", kIsCurrent);
  instance.addProperty("IsDefault", kIsDefault);
}

}  // namespace ZEL
