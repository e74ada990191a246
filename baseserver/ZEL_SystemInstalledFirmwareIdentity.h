// ZEL_SystemInstalledFirmwareIdentity: the association "ZEL_SystemInstalledFirmwareIdentity" of
// the base server, in "root/nvt": a system firmware image installed on the host computer
// system.
//
// Keys: "System" (the computer system) and "InstalledSoftware" (the firmware image), both
// references, from one key list (TwoWayAssociation); nothing else. Both ends are owned path
// copies taken at discovery (the computer system by the framework's computer-system path).
// Logs "getPath()", "getInstance()" and "getAssociatedPath()". Never changed; no lock of its
// own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class ZEL_SystemInstalledFirmwareIdentity : public TwoWayAssociation {
 public:
  ZEL_SystemInstalledFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                      const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                      const CmpiCpp::CmpiObjectPath& firmwarePath);
};

}  // namespace ZEL
