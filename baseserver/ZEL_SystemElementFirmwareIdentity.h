// ZEL_SystemElementFirmwareIdentity: the association "ZEL_SystemElementFirmwareIdentity" of the
// base server, in "root/nvt": a system firmware image as the software identity of the host
// computer system.
//
// Keys: "Antecedent" (the firmware image) and "Dependent" (the computer system), both
// references, from one key list (TwoWayAssociation); extra properties "UpgradeCondition" 3
// (owner upgradeable) and "ElementSoftwareStatus" [6 installed, 2 current], or [6, 4 fallback]
// when the image's own record reads as inactive. Both ends are owned path copies taken at
// discovery (the computer system by the framework's computer-system path); the firmware record
// copy is owned. Logs "getPath()", "getInstance()" and "getAssociatedPath()". Never changed;
// no lock of its own.
#pragma once

#include "ZEL/TwoWayAssociation.h"

#include "SFWMRADataObject.h"

namespace ZEL {

class ZEL_SystemElementFirmwareIdentity : public TwoWayAssociation {
 public:
  ZEL_SystemElementFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                    SFWMRADataObject& record,
                                    const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                    const CmpiCpp::CmpiObjectPath& firmwarePath);

 private:
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;

  SFWMRADataObject _record;
};

}  // namespace ZEL
