// CimArrays: one-call builders of the small CIM arrays the providers publish
// (status lists, identifying information, roles, location codes, flags), made
// on ZELUtil's broker. Stateless functions; each call makes a new array, owned
// by the caller (released with the broker's memory rules like any CmpiArray).
#pragma once

#include "CmpiCpp/CmpiArray.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ZEL {

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> values);
CmpiCpp::CmpiArray uint16Array(const std::vector<unsigned short>& values);
CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& texts);
CmpiCpp::CmpiArray booleanArray(const std::vector<bool>& values);

}  // namespace ZEL
