// The provider bases: MI objects, cleanup counting and the default operations.
#include "CmpiCpp/CmpiProvider.h"
#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"

#include "CmpiCpp/CmpiMIFunctionTables.h"

namespace CmpiCpp {

namespace {
[[noreturn]] void notSupported(const char* operation) {
  throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, std::string(operation) + " is not supported");
}

// Fills an MI object: hdl = the interface object, ft = the wrapper's static table.
template <class MI, class Table>
void initMI(MI& mi, void* handle, const Table* table) {
  mi.hdl = handle;
  mi.ft = const_cast<decltype(mi.ft)>(table);  // the CIMOM only reads it
}
}  // namespace

namespace {
std::atomic<CmpiProvider::ReleaseHandler> releaseHandler{nullptr};
}  // namespace

void CmpiProvider::setReleaseHandler(ReleaseHandler handler) {
  releaseHandler = handler;
}

void CmpiProvider::released() {
  const ReleaseHandler handler = releaseHandler.load();
  if (handler != nullptr) handler(this);
}

bool CmpiProvider::miCleanedUp() {
  unsigned outstanding = _miOutstanding.load();
  while (outstanding > 0) {
    if (_miOutstanding.compare_exchange_weak(outstanding, outstanding - 1)) {
      return outstanding == 1;
    }
  }
  return false;
}

CmpiInstanceProvider::CmpiInstanceProvider() {
  initMI(_mi, static_cast<CmpiInstanceProvider*>(this), detail::instanceMIFT());
}

CMPIInstanceMI* CmpiInstanceProvider::getInstanceMI() {
  miHandedOut();
  return &_mi;
}

void CmpiInstanceProvider::createInstance(const CmpiContext&, const CmpiObjectPath&,
                                          const CmpiInstance&, CmpiObjectPathResult&) {
  notSupported("createInstance");
}

void CmpiInstanceProvider::modifyInstance(const CmpiContext&, const CmpiObjectPath&,
                                          const CmpiInstance&, const char**) {
  notSupported("modifyInstance");
}

void CmpiInstanceProvider::deleteInstance(const CmpiContext&, const CmpiObjectPath&) {
  notSupported("deleteInstance");
}

void CmpiInstanceProvider::execQuery(const CmpiContext&, const CmpiObjectPath&, const std::string&,
                                     const std::string&, CmpiInstanceResult&) {
  notSupported("execQuery");
}

CmpiAssociationProvider::CmpiAssociationProvider() {
  initMI(_mi, static_cast<CmpiAssociationProvider*>(this), detail::associationMIFT());
}

CMPIAssociationMI* CmpiAssociationProvider::getAssociationMI() {
  miHandedOut();
  return &_mi;
}

CmpiMethodProvider::CmpiMethodProvider() {
  initMI(_mi, static_cast<CmpiMethodProvider*>(this), detail::methodMIFT());
}

CMPIMethodMI* CmpiMethodProvider::getMethodMI() {
  miHandedOut();
  return &_mi;
}

CmpiIndicationProvider::CmpiIndicationProvider() {
  initMI(_mi, static_cast<CmpiIndicationProvider*>(this), detail::indicationMIFT());
}

CMPIIndicationMI* CmpiIndicationProvider::getIndicationMI() {
  miHandedOut();
  return &_mi;
}

}  // namespace CmpiCpp
