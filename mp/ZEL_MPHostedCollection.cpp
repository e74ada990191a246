/*
 * Ties the processor collection to its host computer system by handing MPPathAssociation a fixed
 * shape and the two end paths; the behaviour is inherited.
 */
#include "ZEL_MPHostedCollection.h"

namespace ZEL {
namespace {

const MPPathAssociation::Shape kShape = {"ZEL_MPHostedCollection", "Antecedent", "Dependent",
                                         false};

}  // namespace

// Shares the shape's string, so the class name is spelled once.
const char* const ZEL_MPHostedCollection::kClassName = kShape.className;

ZEL_MPHostedCollection::ZEL_MPHostedCollection(Logger& logger, const std::string& nameSpace,
                                               const CmpiCpp::CmpiObjectPath& end1,
                                               const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

}  // namespace ZEL
