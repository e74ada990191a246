// CmpiArray: a shared handle of one CMPIArray.
#include "CmpiCpp/CmpiArray.h"

#include "CmpiCpp/CmpiCall.h"

#include <memory>

namespace CmpiCpp {

// Gives typed access to a CMPIArray through handles that share one record of the object and its
// ownership. An adopted array also keeps its broker, which is needed to make string elements; a
// borrowed one gets an empty broker, so setting a character string on it throws. Reads go through
// object(), which rejects a null handle, and writes go through the shared record's writable().
CmpiArray CmpiArray::borrow(const CMPIArray* array) {
  if (array == nullptr) return CmpiArray();
  // Never written: a change first replaces it by an owned clone.
  return CmpiArray(std::make_shared<Shared>(const_cast<CMPIArray*>(array), false), CmpiBroker());
}

CmpiArray CmpiArray::adopt(CMPIArray* array, const CmpiBroker& broker) {
  if (array == nullptr) return CmpiArray();
  return CmpiArray(std::make_shared<Shared>(array, true), broker);
}

const CMPIArray* CmpiArray::object() const {
  if (isNull()) throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "null array handle");
  return _shared->object;
}

unsigned CmpiArray::getSize() const {
  CMPIStatus rc = detail::okStatus();
  const CMPICount size = detail::call(object(), &CMPIArrayFT::getSize, "CMPIArrayFT.getSize", &rc);
  detail::check(rc);
  return size;
}

CMPIType CmpiArray::getElementType() const {
  CMPIStatus rc = detail::okStatus();
  const CMPIType type =
      detail::call(object(), &CMPIArrayFT::getSimpleType, "CMPIArrayFT.getSimpleType", &rc);
  detail::check(rc);
  // Strips the array bit in case the broker reports the array's own type: CMPI_uint32A becomes
  // CMPI_uint32.
  return static_cast<CMPIType>(type & ~CMPI_ARRAY);
}

CmpiData CmpiArray::getElementAt(unsigned index) const {
  CMPIStatus rc = detail::okStatus();
  const CMPIData data =
      detail::call(object(), &CMPIArrayFT::getElementAt, "CMPIArrayFT.getElementAt", index, &rc);
  detail::check(rc);
  return CmpiData(data);
}

void CmpiArray::set(unsigned index, const detail::TypedValue& value) const {
  // Called only for its null check, which must come before _shared is used here or in setString.
  object();
  if (value.type == CMPI_chars) return setString(index, value.value.chars);
  CMPIArray* array = _shared->writable();
  detail::check(detail::call(array, &CMPIArrayFT::setElementAt, "CMPIArrayFT.setElementAt", index,
                             value.argument(), value.type));
}

// Turns plain characters into a CMPIString first, so the element is stored with type CMPI_string
// instead of CMPI_chars.
void CmpiArray::setString(unsigned index, const char* chars) const {
  if (_broker.get() == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "no broker to make a string element with");
  }
  // Obtained before the string is made, so a failure here leaves no string to release.
  CMPIArray* array = _shared->writable();
  CMPIStatus rc = detail::okStatus();
  CMPIValue element = CMPIValue();
  element.string = _broker.call(&CMPIBrokerEncFT::newString, "newString", chars, &rc);
  detail::check(rc);
  if (element.string == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "newString gave no string");
  // The array keeps a copy; the broker's string is given back at once.
  const CMPIStatus set =
      detail::call(array, &CMPIArrayFT::setElementAt, "CMPIArrayFT.setElementAt", index,
                   static_cast<const CMPIValue*>(&element), static_cast<CMPIType>(CMPI_string));
  // Released before the status is checked, because check throws on failure and would skip the
  // release.
  detail::release(element.string);
  detail::check(set);
}

CmpiArray makeCmpiArray(const CmpiBroker& broker, unsigned count, CMPIType elementType) {
  CMPIStatus rc = detail::okStatus();
  // The element type is passed without the array bit, so CMPI_stringA and CMPI_string make the
  // same kind of array.
  CMPIArray* made = broker.call(&CMPIBrokerEncFT::newArray, "newArray", count,
                                static_cast<CMPIType>(elementType & ~CMPI_ARRAY), &rc);
  detail::check(rc);
  if (made == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "newArray returned no array");
  // The broker travels with the new array so that setString can use it later.
  return CmpiArray::adopt(detail::takeOwnership(made), broker);
}

}  // namespace CmpiCpp
