// CimArrays: the small CIM arrays the base-server classes fill from constants and record
// values: uint16 and string arrays of the given elements, made on ZELUtil's broker. Stateless
// functions; each call makes a new array.
#pragma once

#include "CmpiCpp/CmpiArray.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace ZEL {

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> elements);
CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& elements);

}  // namespace ZEL
