/*
 * Links a firmware image, as Antecedent, to the computer system, as Dependent, and adds two
 * software-status properties after the references that TwoWayAssociation writes. The constructor
 * takes the computer system first but passes the firmware path as the first end, to match the key
 * names.
 */
#include "ZEL_SystemElementFirmwareIdentity.h"

#include "ZEL/CimArrays.h"

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_SystemElementFirmwareIdentity", "Antecedent",
                                         "Dependent", true};

const unsigned short kOwnerUpgradeable = 3;
const unsigned short kInstalled = 6;
const unsigned short kCurrent = 2;
const unsigned short kFallback = 4;

}  // namespace

ZEL_SystemElementFirmwareIdentity::ZEL_SystemElementFirmwareIdentity(
    Logger& logger, const std::string& nameSpace, SFWMRADataObject& record,
    const CmpiCpp::CmpiObjectPath& computerSystemPath, const CmpiCpp::CmpiObjectPath& firmwarePath)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(firmwarePath),
                        AssociationEnd(computerSystemPath)),
      _record(record) {}

void ZEL_SystemElementFirmwareIdentity::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("UpgradeCondition", kOwnerUpgradeable);
  // Only a successful read of false counts as inactive and gives {6, 4}; a read of true or a
  // failed read gives {6, 2}.
  bool active = true;
  const bool inactive = _record.getSFWActive(active) == 0 && !active;
  instance.addProperty("ElementSoftwareStatus",
                       uint16Array({kInstalled, inactive ? kFallback : kCurrent}));
}

}  // namespace ZEL
