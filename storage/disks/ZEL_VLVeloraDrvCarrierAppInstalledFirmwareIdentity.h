// ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity: a two-way association of one physical disk's
// model. Keys: System = the ZEL_VLArraySystem, InstalledSoftware = the
// ZEL_VLVeloraDriveCarrierAppFirmware. Instance ends belong to the same collection and are not
// owned; every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLVeloraDriveCarrierAppFirmware;

class ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity : public TwoWayAssociation {
 public:
  ZEL_VLVeloraDrvCarrierAppInstalledFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLArraySystem* arraySystem,
                                                     ZEL_VLVeloraDriveCarrierAppFirmware* firmware);
};

}  // namespace ZEL
