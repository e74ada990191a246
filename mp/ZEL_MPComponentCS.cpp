/*
 * Gives MPPathAssociation the class name and key names of this association; the class itself adds
 * no behaviour to its base.
 */
#include "ZEL_MPComponentCS.h"

namespace ZEL {
namespace {

const MPPathAssociation::Shape kShape = {"ZEL_MPComponentCS", "GroupComponent", "PartComponent",
                                         false};

}  // namespace

// Taken from kShape so that the public name and the one the base receives cannot differ.
const char* const ZEL_MPComponentCS::kClassName = kShape.className;

ZEL_MPComponentCS::ZEL_MPComponentCS(Logger& logger, const std::string& nameSpace,
                                     const CmpiCpp::CmpiObjectPath& end1,
                                     const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

}  // namespace ZEL
