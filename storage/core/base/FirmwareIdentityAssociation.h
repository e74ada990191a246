// FirmwareIdentityAssociation: a two-way association that joins an element to
// the firmware identity it runs.
//
// Beyond its two reference keys the instance carries ElementSoftwareStatus
// {2, 6} (Current, Installed) and UpgradeCondition 3 (Owner Upgradeable), the
// same for every class of this kind (the controller's firmware with its array
// system, a disk drive with its drive firmware and its carrier firmware). Ends,
// ownership and thread safety as TwoWayAssociation.
#pragma once

#include "ZEL/TwoWayAssociation.h"

namespace ZEL {

class FirmwareIdentityAssociation : public TwoWayAssociation {
 protected:
  using TwoWayAssociation::TwoWayAssociation;

  // ElementSoftwareStatus {2, 6}, then UpgradeCondition 3.
  void addExtraProperties(CmpiCpp::CmpiInstance& instance) override;
};

}  // namespace ZEL
