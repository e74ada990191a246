/*
 * Passes TwoWayAssociation the names and ends that link the operating system, as Antecedent, to
 * the computer system, as Dependent; names and ends pair by position.
 */
#include "ZEL_RunningOS.h"

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_RunningOS", "Antecedent", "Dependent", false};

}  // namespace

ZEL_RunningOS::ZEL_RunningOS(Logger& logger, const std::string& nameSpace,
                             CmpiManagedInstance* operatingSystemEnd,
                             CmpiManagedInstance* computerSystemEnd)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(operatingSystemEnd),
                        AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
