/*
 * Links the status view to the computer system by giving MPPathAssociation a fixed shape and the
 * two end paths.
 */
#include "ZEL_MPScopedConsolidatedStatusView.h"

namespace ZEL {
namespace {

// The flag true puts end 2, the view, first as Dependent.
const MPPathAssociation::Shape kShape = {"ZEL_MPScopedConsolidatedStatusView", "Dependent",
                                         "Antecedent", true};

}  // namespace

const char* const ZEL_MPScopedConsolidatedStatusView::kClassName = kShape.className;

ZEL_MPScopedConsolidatedStatusView::ZEL_MPScopedConsolidatedStatusView(
    Logger& logger, const std::string& nameSpace, const CmpiCpp::CmpiObjectPath& end1,
    const CmpiCpp::CmpiObjectPath& end2)
    : MPPathAssociation(logger, nameSpace, kShape, end1, end2) {}

}  // namespace ZEL
