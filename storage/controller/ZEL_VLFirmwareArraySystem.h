// ZEL_VLFirmwareArraySystem: a two-way association of one controller's model.
// Keys: Dependent = the ZEL_VLArraySystem, Antecedent = the ZEL_VLFirmware.
// Instance ends belong to the same collection and are not owned.
#pragma once

#include "core/base/TwoWayAssociation.h"

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLFirmware;

class ZEL_VLFirmwareArraySystem : public TwoWayAssociation {
 public:
  ZEL_VLFirmwareArraySystem(Logger& logger, const std::string& nameSpace, ZEL_VLFirmware* firmware,
                            ZEL_VLArraySystem* arraySystem);

 protected:
  // ElementSoftwareStatus {2, 6} (Current, Installed), UpgradeCondition 3.
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;
};

}  // namespace ZEL
