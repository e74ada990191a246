/*
 * Links the bundle's software identity, as InstalledSoftware, to the computer system, as System,
 * by passing TwoWayAssociation the key names and the ends in the same order.
 */
#include "ZEL_ZELInstalledSoftwareIdentity.h"

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_ZELInstalledSoftwareIdentity", "InstalledSoftware",
                                         "System", false};

}  // namespace

ZEL_ZELInstalledSoftwareIdentity::ZEL_ZELInstalledSoftwareIdentity(
    Logger& logger, const std::string& nameSpace, CmpiManagedInstance* softwareIdentityEnd,
    CmpiManagedInstance* computerSystemEnd)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(softwareIdentityEnd),
                        AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
