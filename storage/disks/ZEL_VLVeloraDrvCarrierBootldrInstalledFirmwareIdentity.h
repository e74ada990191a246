// ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity: a two-way association of one physical
// disk's model. Keys: System = the ZEL_VLArraySystem, InstalledSoftware = the
// ZEL_VLVeloraDriveCarrierBootldrFirmware. Instance ends belong to the same collection and are not
// owned; every path is asked anew from them.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLVeloraDriveCarrierBootldrFirmware;

class ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity : public TwoWayAssociation {
 public:
  ZEL_VLVeloraDrvCarrierBootldrInstalledFirmwareIdentity(
      Logger& logger, const std::string& nameSpace, ZEL_VLArraySystem* arraySystem,
      ZEL_VLVeloraDriveCarrierBootldrFirmware* firmware);
};

}  // namespace ZEL
