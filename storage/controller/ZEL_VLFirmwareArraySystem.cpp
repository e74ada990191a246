#include "controller/ZEL_VLFirmwareArraySystem.h"

#include "controller/ZEL_VLArraySystem.h"
#include "controller/ZEL_VLFirmware.h"

#include "core/base/CimArrays.h"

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
