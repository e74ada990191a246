/*
 * Builds CMPI arrays of 16-bit numbers, strings and booleans from C++ lists. The public functions
 * choose the CMPI element type, and one shared template gets the broker, sizes the array and fills
 * it in order.
 */
#include "ZEL/CimArrays.h"

#include "CmpiCpp/CmpiBroker.h"
#include "ZEL/ZELUtil.h"

#include <cmpidt.h>

namespace ZEL {

namespace {

template <class T>
CmpiCpp::CmpiArray makeArray(const std::vector<T>& values, CMPIType type) {
  CmpiCpp::CmpiArray array = CmpiCpp::makeCmpiArray(CmpiCpp::CmpiBroker(ZELUtil::getBroker()),
                                                    static_cast<unsigned>(values.size()), type);
  // std::vector<bool> yields a proxy object instead of a bool; the cast turns it into a plain bool
  // for setElementAt.
  for (unsigned i = 0; i < values.size(); ++i) array.setElementAt(i, static_cast<T>(values[i]));
  return array;
}

}  // namespace

CmpiCpp::CmpiArray uint16Array(std::initializer_list<unsigned short> values) {
  // The explicit vector selects the other overload; passing the list itself would call this
  // function again without end.
  return uint16Array(std::vector<unsigned short>(values));
}

CmpiCpp::CmpiArray uint16Array(const std::vector<unsigned short>& values) {
  return makeArray(values, CMPI_uint16);
}

CmpiCpp::CmpiArray stringArray(const std::vector<std::string>& texts) {
  return makeArray(texts, CMPI_string);
}

CmpiCpp::CmpiArray booleanArray(const std::vector<bool>& values) {
  return makeArray(values, CMPI_boolean);
}

}  // namespace ZEL
