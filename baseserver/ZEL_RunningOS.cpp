#include "ZEL_RunningOS.h"

namespace ZEL {
namespace {

const BaseServerAssociation::Shape kShape = {"ZEL_RunningOS", "Antecedent", "Dependent", false};

}  // namespace

ZEL_RunningOS::ZEL_RunningOS(Logger& logger, const std::string& nameSpace,
                             CmpiManagedInstance* operatingSystemEnd,
                             CmpiManagedInstance* computerSystemEnd)
    : BaseServerAssociation(logger, nameSpace, kShape, AssociationEnd(operatingSystemEnd),
                            AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
