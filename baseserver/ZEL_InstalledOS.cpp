/*
 * Gives TwoWayAssociation a class name, two key names and two ends; names and ends pair by
 * position, so the operating system must stay first to fall under PartComponent.
 */
#include "ZEL_InstalledOS.h"

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_InstalledOS", "PartComponent", "GroupComponent",
                                         false};

}  // namespace

ZEL_InstalledOS::ZEL_InstalledOS(Logger& logger, const std::string& nameSpace,
                                 CmpiManagedInstance* operatingSystemEnd,
                                 CmpiManagedInstance* computerSystemEnd)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(operatingSystemEnd),
                        AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
