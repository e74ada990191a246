// CmpiEnumeration: a cursor over an up-call's answer.
#include "CmpiCpp/CmpiEnumeration.h"

#include "CmpiCpp/CmpiCall.h"

namespace CmpiCpp {

// A null enumeration counts as empty, so a loop over it simply ends.
bool CmpiEnumeration::hasNext() const {
  if (_enumeration == nullptr) return false;
  CMPIStatus rc = detail::okStatus();
  const CMPIBoolean more =
      detail::call(_enumeration, &CMPIEnumerationFT::hasNext, "CMPIEnumerationFT.hasNext", &rc);
  detail::check(rc);
  return more != 0;
}

// Call hasNext() first: a null enumeration throws here. The method can be const although it
// advances, because the position is kept in the CMPI object and not in this one.
CmpiData CmpiEnumeration::getNext() const {
  if (_enumeration == nullptr) throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "empty enumeration");
  CMPIStatus rc = detail::okStatus();
  const CMPIData data =
      detail::call(_enumeration, &CMPIEnumerationFT::getNext, "CMPIEnumerationFT.getNext", &rc);
  detail::check(rc);
  return CmpiData(data);
}

}  // namespace CmpiCpp
