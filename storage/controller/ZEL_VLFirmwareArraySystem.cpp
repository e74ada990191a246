#include "ZEL_VLFirmwareArraySystem.h"

#include "ZEL_VLArraySystem.h"
#include "ZEL_VLFirmware.h"

#include "CimArrays.h"

namespace ZEL {

ZEL_VLFirmwareArraySystem::ZEL_VLFirmwareArraySystem(Logger& logger, const std::string& nameSpace,
                                                     ZEL_VLFirmware* firmware,
                                                     ZEL_VLArraySystem* arraySystem)
    : TwoWayAssociation(logger, nameSpace,
                        Shape{"ZEL_VLFirmwareArraySystem", "Dependent", "Antecedent"},
                        AssociationEnd(arraySystem), AssociationEnd(firmware)) {}

void ZEL_VLFirmwareArraySystem::addExtraProperties(CmpiCpp::CmpiInstance& instance) {
  instance.addProperty("ElementSoftwareStatus", uint16Array({2, 6}));
  instance.addProperty("UpgradeCondition", static_cast<unsigned short>(3));
}

}  // namespace ZEL
