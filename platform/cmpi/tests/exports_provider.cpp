// A provider library for the export check, in C++: built with -fvisibility=hidden,
// it must export exactly the four generic MI factory functions, unmangled.
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>

#include <string>

// Not exported: hidden by -fvisibility=hidden although they have external linkage.
std::string zel_exports_last_provider;
// Keeps its own copy of the provider name and returns its length, so "abc" gives 3. A null name is
// stored as empty text, because assigning a null pointer to a std::string is undefined.
int zel_exports_helper(const char* provider) {
  zel_exports_last_provider = provider ? provider : "";
  return static_cast<int>(zel_exports_last_provider.size());
}

namespace zel {
// Adds a class member inside a namespace to the library, giving the check a mangled C++ symbol
// that must stay hidden.
struct Provider {
  static CMPIInstanceMI* instance();
};
CMPIInstanceMI* Provider::instance() {
  // One object serves every call and lives as long as the library, so callers share its address
  // and must not delete it. Both members are null, so it carries no function table.
  static CMPIInstanceMI mi{nullptr, nullptr};
  return &mi;
}
}  // namespace zel

// The one factory here that returns an object, and so the one that reports CMPI_RC_OK. It reaches
// the hidden helper and the hidden class member, which shows that hidden symbols still link inside
// the library.
CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker*,
                                                                     const CMPIContext*,
                                                                     const char* provider,
                                                                     CMPIStatus* rc) {
  zel_exports_helper(provider);
  CMSetStatus(rc, CMPI_RC_OK);
  return zel::Provider::instance();
}

// Pairs a null result with CMPI_RC_ERR_NOT_SUPPORTED, so the caller can tell a missing MI kind
// from a created one.
CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker*,
                                                                           const CMPIContext*,
                                                                           const char* provider,
                                                                           CMPIStatus* rc) {
  zel_exports_helper(provider);
  CMSetStatus(rc, CMPI_RC_ERR_NOT_SUPPORTED);
  return nullptr;
}

// Records the provider name before declining, so the stored name is that of the latest factory
// call even when no MI results.
CMPI_EXTERN_C CMPI_EXPORT CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker*,
                                                                 const CMPIContext*,
                                                                 const char* provider,
                                                                 CMPIStatus* rc) {
  zel_exports_helper(provider);
  CMSetStatus(rc, CMPI_RC_ERR_NOT_SUPPORTED);
  return nullptr;
}

// Needs C linkage like the other factories: with C++ linkage the parameter types would be encoded
// in the symbol.
CMPI_EXTERN_C CMPI_EXPORT CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker*,
                                                                         const CMPIContext*,
                                                                         const char* provider,
                                                                         CMPIStatus* rc) {
  zel_exports_helper(provider);
  CMSetStatus(rc, CMPI_RC_ERR_NOT_SUPPORTED);
  return nullptr;
}
