// ZEL_VLArraySystemFirmware: a two-way association of one controller's model.
// Keys: System = the ZEL_VLArraySystem, InstalledSoftware = the ZEL_VLFirmware.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLFirmware;

class ZEL_VLArraySystemFirmware : public TwoWayAssociation {
 public:
  ZEL_VLArraySystemFirmware(Logger& logger, const std::string& nameSpace,
                            ZEL_VLArraySystem* arraySystem, ZEL_VLFirmware* firmware);
};

}  // namespace ZEL
