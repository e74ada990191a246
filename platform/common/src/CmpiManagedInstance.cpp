// CmpiManagedInstance: the out-of-line destructor and the default method.
#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiStatus.h"

#include <cmpidt.h>

namespace ZEL {

CmpiManagedInstance::~CmpiManagedInstance() = default;

void CmpiManagedInstance::invokeMethod(const CmpiCpp::CmpiContext&, const CmpiCpp::CmpiName&,
                                       const CmpiCpp::CmpiArgs&, CmpiCpp::CmpiMethodResult&) {
  throw CmpiCpp::CmpiStatus(CMPI_RC_ERR_METHOD_NOT_FOUND);
}

}  // namespace ZEL
