// ZEL_VLFirmwareArraySystem: a two-way association of one controller's model.
// Keys: Dependent = the ZEL_VLArraySystem, Antecedent = the ZEL_VLFirmware, then
// the firmware-identity properties (FirmwareIdentityAssociation).
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "core/base/FirmwareIdentityAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLFirmware;

class ZEL_VLFirmwareArraySystem : public FirmwareIdentityAssociation {
 public:
  ZEL_VLFirmwareArraySystem(Logger& logger, const std::string& nameSpace, ZEL_VLFirmware* firmware,
                            ZEL_VLArraySystem* arraySystem);
};

}  // namespace ZEL
