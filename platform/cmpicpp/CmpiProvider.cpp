// The provider bases: MI objects, cleanup counting and the default operations.
#include "CmpiCpp/CmpiProvider.h"
#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"

#include "CmpiCpp/CmpiMIFunctionTables.h"
#include "CmpiMILink.h"

namespace CmpiCpp {

namespace {
// The default operations end here, so a provider that does not implement one answers with a status
// such as "createInstance is not supported".
[[noreturn]] void notSupported(const char* operation) {
  throw CmpiStatus(CMPI_RC_ERR_NOT_SUPPORTED, std::string(operation) + " is not supported");
}

// One handler serves all providers. It is atomic because it may be set and read on different
// threads.
std::atomic<CmpiProvider::ReleaseHandler> releaseHandler{nullptr};

// MI must be the type that belongs to kind: the void* is the address of that record's mi member,
// and nothing checks the cast.
template <class MI>
MI* handOut(CmpiProvider& provider, detail::MIKind kind, void* self, const void* table) {
  return static_cast<MI*>(detail::handOutMI(provider, kind, self, table));
}
}  // namespace

void CmpiProvider::setReleaseHandler(ReleaseHandler handler) {
  releaseHandler = handler;
}

void CmpiProvider::released() {
  // Loaded once, so the null test and the call use the same handler even if it is replaced
  // meanwhile. The handler may destroy this provider, so nothing may use the object after the
  // call.
  const ReleaseHandler handler = releaseHandler.load();
  if (handler != nullptr) handler(this);
}

// Counts over all MI kinds of the current link, and is 0 before the first hand-out and after the
// link is closed.
unsigned CmpiProvider::getOutstandingMIs() const {
  return detail::outstandingMIs(*this);
}

CmpiInstanceProvider::CmpiInstanceProvider() = default;

// Every call adds one hand-out that a cleanup has to balance. The cast fixes the address put into
// the void*: in a class with several bases it can differ from that of the whole object, so code
// that reads self must cast back to exactly CmpiInstanceProvider*.
CMPIInstanceMI* CmpiInstanceProvider::getInstanceMI() {
  return handOut<CMPIInstanceMI>(*this, detail::MIKind::Instance,
                                 static_cast<CmpiInstanceProvider*>(this), detail::instanceMIFT());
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

CmpiAssociationProvider::CmpiAssociationProvider() = default;

// A provider that is also of another kind has one link for both, so its count covers the MIs of
// both kinds and the cleanup waits for the sum to reach zero.
CMPIAssociationMI* CmpiAssociationProvider::getAssociationMI() {
  return handOut<CMPIAssociationMI>(*this, detail::MIKind::Association,
                                    static_cast<CmpiAssociationProvider*>(this),
                                    detail::associationMIFT());
}

CmpiMethodProvider::CmpiMethodProvider() = default;

CMPIMethodMI* CmpiMethodProvider::getMethodMI() {
  return handOut<CMPIMethodMI>(*this, detail::MIKind::Method,
                               static_cast<CmpiMethodProvider*>(this), detail::methodMIFT());
}

CmpiIndicationProvider::CmpiIndicationProvider() = default;

CMPIIndicationMI* CmpiIndicationProvider::getIndicationMI() {
  return handOut<CMPIIndicationMI>(*this, detail::MIKind::Indication,
                                   static_cast<CmpiIndicationProvider*>(this),
                                   detail::indicationMIFT());
}

}  // namespace CmpiCpp
