/*
 * Adds the fixed software status and upgrade condition to a firmware association's instance; the
 * status is an array holding two values at once, the upgrade condition a single value.
 */
#include "core/base/FirmwareIdentityAssociation.h"

#include "ZEL/CimArrays.h"

namespace ZEL {

namespace {

const unsigned short kSoftwareCurrent = 2;
const unsigned short kSoftwareInstalled = 6;
const unsigned short kOwnerUpgradeable = 3;

}  // namespace

void FirmwareIdentityAssociation::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("ElementSoftwareStatus",
                       uint16Array({kSoftwareCurrent, kSoftwareInstalled}));
  instance.addProperty("UpgradeCondition", kOwnerUpgradeable);
}

}  // namespace ZEL
