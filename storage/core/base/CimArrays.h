// One-call builders of the small CIM arrays the storage classes publish
// (status lists, identifying information, dedicated roles, location codes).
#pragma once

#include "CmpiCpp/CmpiArray.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ZEL {

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> values);
CmpiCpp::CmpiArray uint16Array(const std::vector<unsigned short>& values);
CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& texts);

}  // namespace ZEL
