#include "ZEL_SystemInstalledFirmwareIdentity.h"

namespace ZEL {
namespace {

const BaseServerAssociation::Shape kShape = {"ZEL_SystemInstalledFirmwareIdentity", "System",
                                             "InstalledSoftware", true};

}  // namespace

ZEL_SystemInstalledFirmwareIdentity::ZEL_SystemInstalledFirmwareIdentity(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& computerSystemPath,
    const CmpiCpp::CmpiObjectPath& firmwarePath)
    : BaseServerAssociation(logger, nameSpace, kShape, AssociationEnd(computerSystemPath),
                            AssociationEnd(firmwarePath)) {}

}  // namespace ZEL
