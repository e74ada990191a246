// MPCimArrays: the CIM arrays the management-processor classes publish, made from plain
// vectors with the broker of ZELUtil. Stateless functions; each call makes a new array.
#pragma once

#include "CmpiCpp/CmpiArray.h"

#include <string>
#include <vector>

namespace ZEL {

CmpiCpp::CmpiArray mpUint16Array(const std::vector<unsigned short>& values);
CmpiCpp::CmpiArray mpStringArray(const std::vector<std::string>& values);
CmpiCpp::CmpiArray mpBooleanArray(const std::vector<bool>& values);

}  // namespace ZEL
