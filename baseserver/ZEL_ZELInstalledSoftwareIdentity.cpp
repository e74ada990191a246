#include "ZEL_ZELInstalledSoftwareIdentity.h"

namespace ZEL {
namespace {

const BaseServerAssociation::Shape kShape = {"ZEL_ZELInstalledSoftwareIdentity",
                                             "InstalledSoftware", "System", false};

}  // namespace

ZEL_ZELInstalledSoftwareIdentity::ZEL_ZELInstalledSoftwareIdentity(
    Logger& logger, const std::string& nameSpace, CmpiManagedInstance* softwareIdentityEnd,
    CmpiManagedInstance* computerSystemEnd)
    : BaseServerAssociation(logger, nameSpace, kShape, AssociationEnd(softwareIdentityEnd),
                            AssociationEnd(computerSystemEnd)) {}

}  // namespace ZEL
