/*
 * A provider library for the export check, in C: built with -fvisibility=hidden,
 * it must export exactly the four generic MI factory functions.
 */
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>

/* Not exported: hidden by -fvisibility=hidden although not static. */
int zel_exports_helper(void);
/* Starts at zero because it has static storage. It has external linkage on purpose of the check:
   made static, it would no longer depend on the visibility flag. */
int zel_exports_counter;

/* Returns the count after the increment, so the first call gives 1. */
int zel_exports_helper(void) {
  return ++zel_exports_counter;
}

/* Common path of the four factories: it counts the call and reports success through rc. The
   factories ignore the returned status, since their caller sees only rc and the returned pointer. */
static CMPIStatus set_ok(CMPIStatus* rc, const char* provider) {
  (void)provider;
  zel_exports_helper();
  CMSetStatus(rc, CMPI_RC_OK);
  CMReturn(CMPI_RC_OK);
}

/* Hands back NULL together with an OK status, as there is no instance MI behind it; what counts
   here is that the symbol is exported under its plain C name. */
CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker,
                                                                     const CMPIContext* ctx,
                                                                     const char* provider,
                                                                     CMPIStatus* rc) {
  (void)broker;
  (void)ctx;
  set_ok(rc, provider);
  return NULL;
}

/* Differs from the instance factory only in name and return type, so each MI kind has its own
   symbol to look for. */
CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker,
                                                                           const CMPIContext* ctx,
                                                                           const char* provider,
                                                                           CMPIStatus* rc) {
  (void)broker;
  (void)ctx;
  set_ok(rc, provider);
  return NULL;
}

/* Takes the same route through set_ok, which keeps the hidden helper and counter in use from
   exported code. */
CMPI_EXTERN_C CMPI_EXPORT CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker,
                                                                 const CMPIContext* ctx,
                                                                 const char* provider,
                                                                 CMPIStatus* rc) {
  (void)broker;
  (void)ctx;
  set_ok(rc, provider);
  return NULL;
}

/* Declared through the function type of cmpift.h, then defined. */
CMPI_EXTERN_C CMPI_EXPORT CMPIGenericCreateIndicationMI _Generic_Create_IndicationMI;

/* The signature must agree with the CMPIGenericCreateIndicationMI declaration just above; a
   different parameter or return type would be a conflicting declaration and fail to compile. */
CMPI_EXTERN_C CMPI_EXPORT CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker,
                                                                         const CMPIContext* ctx,
                                                                         const char* provider,
                                                                         CMPIStatus* rc) {
  (void)broker;
  (void)ctx;
  set_ok(rc, provider);
  return NULL;
}
