// The four exported CMPI factory entry points: the only symbols a provider
// library exports. Each hands out the table of one interface of the library's
// one shared provider, and no exception ever leaves one.
#include "Frame.h"

#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "CmpiCpp/CmpiStatus.h"
#include "Logger.h"
#include "RequestScope.h"

#include <cmpios.h>

#include <exception>

namespace ZEL {
namespace {

// One body for all four entry points: Interface and MI are both deduced from the member pointer
// passed as tableGetter, so the table type always matches the interface it is taken from.
template <class Interface, class MI>
MI* createMI(const char* exportName, const CMPIBroker* broker, const CMPIContext* context,
             const char* providerName, MI* (Interface::*tableGetter)()) {
  // Gives the logger and the %s arguments a valid string. The original pointer still goes to
  // getProvider, which answers null for a null name.
  const char* name = providerName != nullptr ? providerName : "";
  Logger logger(name);
  // Declared outside the try block, so it is still alive while a handler below logs.
  const RequestScope request;
  try {
    // Declared inside the try block: held until the table getter has returned, yet already
    // released by unwinding when a handler runs, so errors are logged without the registry lock.
    RegistryLock lock;
    CmpiCpp::CmpiProvider* provider = getProvider(broker, context, providerName);
    // An unserved name is an ordinary answer, not an error, and gives null without a log line.
    if (provider == nullptr) return nullptr;
    // A cast across the interfaces of the outermost object in the chain; it yields null if that
    // object does not implement this one.
    Interface* interface = dynamic_cast<Interface*>(provider);
    if (interface == nullptr) return nullptr;
    return (interface->*tableGetter)();
  } catch (const CmpiCpp::CmpiStatus& status) {
    // The frame tests compare this text and the two below, so a changed wording has to be changed
    // there too.
    logger.error("%s: %s constructor threw CmpiStatus exception: %s", exportName, name,
                 status.str().c_str());
  } catch (const std::exception& error) {
    logger.error("%s: %s constructor threw std::exception: %s", exportName, name, error.what());
  } catch (...) {
    logger.error("%s: %s constructor threw unknown exception", exportName, name);
  }
  // Reached only after one of the handlers has logged.
  return nullptr;
}

}  // namespace
}  // namespace ZEL

// The status argument is left unwritten in all four functions, so a null return is the only sign
// of failure.
CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker,
                                                                     const CMPIContext* context,
                                                                     const char* providerName,
                                                                     CMPIStatus* /*rc*/) {
  return ZEL::createMI("_Generic_Create_InstanceMI", broker, context, providerName,
                       &CmpiCpp::CmpiInstanceProvider::getInstanceMI);
}

// Whichever of the four is called first for a name builds the chain; the others then find it in
// the registry and add a reference each.
CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* _Generic_Create_AssociationMI(
    const CMPIBroker* broker, const CMPIContext* context, const char* providerName,
    CMPIStatus* /*rc*/) {
  return ZEL::createMI("_Generic_Create_AssociationMI", broker, context, providerName,
                       &CmpiCpp::CmpiAssociationProvider::getAssociationMI);
}

CMPI_EXTERN_C CMPI_EXPORT CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker,
                                                                 const CMPIContext* context,
                                                                 const char* providerName,
                                                                 CMPIStatus* /*rc*/) {
  return ZEL::createMI("_Generic_Create_MethodMI", broker, context, providerName,
                       &CmpiCpp::CmpiMethodProvider::getMethodMI);
}

CMPI_EXTERN_C CMPI_EXPORT CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker,
                                                                         const CMPIContext* context,
                                                                         const char* providerName,
                                                                         CMPIStatus* /*rc*/) {
  return ZEL::createMI("_Generic_Create_IndicationMI", broker, context, providerName,
                       &CmpiCpp::CmpiIndicationProvider::getIndicationMI);
}
