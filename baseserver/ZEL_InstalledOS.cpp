#include "ZEL_InstalledOS.h"

namespace ZEL {
namespace {

const BaseServerAssociation::Shape kShape = {"ZEL_InstalledOS", "PartComponent", "GroupComponent",
                                             false};

}  // namespace

ZEL_InstalledOS::ZEL_InstalledOS(Logger& logger, const std::string& nameSpace,
                                 CmpiManagedInstance* operatingSystemEnd,
                                 CmpiManagedInstance* computerSystemEnd)
    : BaseServerAssociation(logger, nameSpace, kShape, AssociationEnd(operatingSystemEnd),
                            AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
