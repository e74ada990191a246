/*
 * Copies C++ lists into typed CIM arrays created through the global broker. Each array gets its
 * full size first and is then filled in list order from index 0.
 */
#include "core/base/CimArrays.h"

#include "ZEL/ZELUtil.h"

#include <cmpidt.h>

namespace ZEL {

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> values) {
  // The explicit vector selects the other overload; passing `values` itself would make this
  // function call itself endlessly.
  return uint16Array(std::vector<unsigned short>(values));
}

CmpiCpp::CmpiArray uint16Array(const std::vector<unsigned short>& values) {
  CmpiCpp::CmpiArray array = CmpiCpp::makeCmpiArray(
      CmpiCpp::CmpiBroker(ZELUtil::getBroker()), static_cast<unsigned>(values.size()), CMPI_uint16);
  unsigned index = 0;
  for (unsigned short value : values) array.setElementAt(index++, value);
  return array;
}

CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& texts) {
  CmpiCpp::CmpiArray array = CmpiCpp::makeCmpiArray(
      CmpiCpp::CmpiBroker(ZELUtil::getBroker()), static_cast<unsigned>(texts.size()), CMPI_string);
  unsigned index = 0;
  for (const std::string& text : texts) array.setElementAt(index++, text);
  return array;
}

}  // namespace ZEL
