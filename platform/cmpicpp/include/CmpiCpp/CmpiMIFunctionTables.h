// Internal: the wrapper's static MI function tables, one per interface.
//
// Each table's entries recover the interface object through the MI's record, check the
// CIMOM's arguments, call the provider's operation, finish the result and map every
// exception to the returned CMPIStatus (see CmpiMIBoundary.cpp). The tables are
// constant and live for the whole program.
#pragma once

#include <cmpift.h>

namespace CmpiCpp {
namespace detail {

// The MI name in every table.
constexpr const char* kMIName = "ZELCmpiCpp";

const CMPIInstanceMIFT* instanceMIFT();
const CMPIAssociationMIFT* associationMIFT();
const CMPIMethodMIFT* methodMIFT();
const CMPIIndicationMIFT* indicationMIFT();

}  // namespace detail
}  // namespace CmpiCpp
