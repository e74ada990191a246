// ZEL_MPElementFirmwareIdentity: the firmware that runs a management processor, in "root/nvt".
//
// Keys: end 1 the firmware, end 2 the processor; "Antecedent" = end 1, "Dependent" = end 2; then
// UpgradeCondition 3 and ElementSoftwareStatus [6, 2]. Data: the two end paths, copied once by the
// discovery. Ownership and thread safety: see MPPathAssociation.
#pragma once

#include "MPPathAssociation.h"

#include <string>

namespace ZEL {

class ZEL_MPElementFirmwareIdentity : public MPPathAssociation {
 public:
  static const char* const kClassName;

  ZEL_MPElementFirmwareIdentity(Logger& logger, const std::string& nameSpace,
                                const CmpiCpp::CmpiObjectPath& end1,
                                const CmpiCpp::CmpiObjectPath& end2);

 protected:
  void addExtraProperties(const CmpiCpp::CmpiInstance& instance) override;
};

}  // namespace ZEL
