/*
 * Ties a firmware to the processor it runs through MPPathAssociation and adds two fixed properties
 * to the instances. The shape gives the base its class and key names, and addExtraProperties
 * supplies the rest.
 */
#include "ZEL_MPElementFirmwareIdentity.h"

#include "ZEL/CimArrays.h"

namespace ZEL {
namespace {

const MPPathAssociation::Shape kShape = {"ZEL_MPElementFirmwareIdentity", "Antecedent", "Dependent",
                                         false};
// UpgradeCondition: the firmware is owner-upgradeable; ElementSoftwareStatus: current,
// installed.
const unsigned short kUpgradeCondition = 3;
const unsigned short kSoftwareStatusCurrent = 6;
const unsigned short kSoftwareStatusInstalled = 2;

}  // namespace

const char* const ZEL_MPElementFirmwareIdentity::kClassName = kShape.className;

ZEL_MPElementFirmwareIdentity::ZEL_MPElementFirmwareIdentity(Logger& logger,
                                                             const std::string& nameSpace,
                                                             const CmpiCpp::CmpiObjectPath& end1,
                                                             const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

// The values are constants; nothing is read from the firmware. ElementSoftwareStatus is an array
// property in CIM, so both states go in together, while UpgradeCondition is a single uint16.
void ZEL_MPElementFirmwareIdentity::addExtraProperties(const CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("UpgradeCondition", kUpgradeCondition);
  instance.addProperty("ElementSoftwareStatus",
                       uint16Array({kSoftwareStatusCurrent, kSoftwareStatusInstalled}));
}

}  // namespace ZEL
