/*
 * Builds CIM arrays by creating each at its final size and then setting the elements in input
 * order; an empty input skips the loop and gives an array of size 0.
 */
#include "CimArrays.h"

#include "ZEL/ZELUtil.h"

namespace ZEL {

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> elements) {
  // The size is fixed here from the input, so the index below stays under it.
  CmpiCpp::CmpiArray array =
      CmpiCpp::makeCmpiArray(CmpiCpp::CmpiBroker(ZELUtil::getBroker()),
                             static_cast<unsigned>(elements.size()), CMPI_uint16);
  unsigned index = 0;
  for (unsigned short element : elements) array.setElementAt(index++, element);
  return array;
}

CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& elements) {
  CmpiCpp::CmpiArray array =
      CmpiCpp::makeCmpiArray(CmpiCpp::CmpiBroker(ZELUtil::getBroker()),
                             static_cast<unsigned>(elements.size()), CMPI_string);
  for (unsigned index = 0; index < elements.size(); ++index) {
    array.setElementAt(index, elements[index]);
  }
  return array;
}

}  // namespace ZEL
