/*
 * Links the computer system, as System, to a firmware image, as InstalledSoftware; names and ends
 * pair by position, and swapping the two paths would still compile because they share a type.
 */
#include "ZEL_SystemInstalledFirmwareIdentity.h"

namespace ZEL {
namespace {

const TwoWayAssociation::Shape kShape = {"ZEL_SystemInstalledFirmwareIdentity", "System",
                                         "InstalledSoftware", true};

}  // namespace

ZEL_SystemInstalledFirmwareIdentity::ZEL_SystemInstalledFirmwareIdentity(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& computerSystemPath,
    const CmpiCpp::CmpiObjectPath& firmwarePath)
    : TwoWayAssociation(logger, nameSpace, kShape, AssociationEnd(computerSystemPath),
                        AssociationEnd(firmwarePath)) {}

}  // namespace ZEL
