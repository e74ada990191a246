/*
 * Joins a processor to its installed firmware by giving MPPathAssociation a fixed shape and the
 * two end paths.
 */
#include "ZEL_MPInstalledFirmwareIdentity.h"

namespace ZEL {
namespace {

// The flag true gives the first name, System, to end 2.
const MPPathAssociation::Shape kShape = {"ZEL_MPInstalledFirmwareIdentity", "System",
                                         "InstalledSoftware", true};

}  // namespace

const char* const ZEL_MPInstalledFirmwareIdentity::kClassName = kShape.className;

ZEL_MPInstalledFirmwareIdentity::ZEL_MPInstalledFirmwareIdentity(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& end1,
    const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

}  // namespace ZEL
