/*
 * Supplies the class name and the two key names with which MPPathAssociation does the work for
 * this association.
 */
#include "ZEL_MPControllerMP.h"

namespace ZEL {
namespace {

const MPPathAssociation::Shape kShape = {"ZEL_MPControllerMP", "GroupComponent", "PartComponent",
                                         false};

}  // namespace

// Shares the string in kShape, so a rename there reaches both this constant and the base.
const char* const ZEL_MPControllerMP::kClassName = kShape.className;

ZEL_MPControllerMP::ZEL_MPControllerMP(Logger& logger, const std::string& nameSpace,
                                       const CmpiCpp::CmpiObjectPath& end1,
                                       const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

}  // namespace ZEL
