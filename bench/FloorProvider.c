/* The floor of the road benchmark: a trivial instance provider whose answer is
 * generated, not looked up. ZEL_BenchFloor has a key and kFloorProperties
 * string properties; an enumeration answers ZEL_BENCH_FLOOR_INSTANCES
 * instances with ZEL_BENCH_FLOOR_PROPERTIES of them set (both read at each
 * request), each property "value-<i>-<p>". It keeps no
 * state, so any number of threads may call it; the object manager owns what it
 * returns. */
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>

#include <stdio.h>
#include <stdlib.h>

enum { kFloorProperties = 20, kTextSize = 64 };

static const char* const kClass = "ZEL_BenchFloor";
static const CMPIBroker* g_broker;

static unsigned long instanceCount(void) {
  const char* text = getenv("ZEL_BENCH_FLOOR_INSTANCES");
  return text ? strtoul(text, NULL, 10) : 0;
}

/* The string properties each instance sets besides its key:
 * ZEL_BENCH_FLOOR_PROPERTIES, at most kFloorProperties (all when unset). */
static int propertyCount(void) {
  const char* text = getenv("ZEL_BENCH_FLOOR_PROPERTIES");
  const long n = text ? strtol(text, NULL, 10) : kFloorProperties;
  return n < 0 ? 0 : n > kFloorProperties ? kFloorProperties : (int)n;
}

static CMPIObjectPath* floorPath(const CMPIObjectPath* ref, unsigned long i) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIString* ns = CMGetNameSpace(ref, NULL);
  CMPIObjectPath* op = CMNewObjectPath(g_broker, CMGetCharsPtr(ns, NULL), kClass, &rc);
  char id[kTextSize];
  snprintf(id, sizeof id, "floor-%lu", i);
  CMAddKey(op, "InstanceID", id, CMPI_chars);
  return op;
}

static CMPIStatus returnAll(const CMPIResult* rslt, const CMPIObjectPath* ref, int withData) {
  const unsigned long count = instanceCount();
  const int properties = propertyCount();
  for (unsigned long i = 0; i < count; ++i) {
    CMPIObjectPath* op = floorPath(ref, i);
    if (!withData) {
      CMReturnObjectPath(rslt, op);
      continue;
    }
    CMPIInstance* inst = CMNewInstance(g_broker, op, NULL);
    char id[kTextSize];
    snprintf(id, sizeof id, "floor-%lu", i);
    CMSetProperty(inst, "InstanceID", id, CMPI_chars);
    for (int p = 1; p <= properties; ++p) {
      char name[kTextSize];
      char value[kTextSize];
      snprintf(name, sizeof name, "P%d", p);
      snprintf(value, sizeof value, "value-%lu-%d", i, p);
      CMSetProperty(inst, name, value, CMPI_chars);
    }
    CMReturnInstance(rslt, inst);
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus floorCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  (void)term;
  CMReturn(CMPI_RC_OK);
}
static CMPIStatus floorEnumNames(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                                 const CMPIObjectPath* ref) {
  (void)mi;
  (void)ctx;
  return returnAll(rslt, ref, 0);
}
static CMPIStatus floorEnum(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                            const CMPIObjectPath* ref, const char** properties) {
  (void)mi;
  (void)ctx;
  (void)properties;
  return returnAll(rslt, ref, 1);
}
static CMPIStatus floorGet(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                           const CMPIObjectPath* ref, const char** properties) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)properties;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}
static CMPIStatus floorCreate(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* ref, const CMPIInstance* inst) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)inst;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}
static CMPIStatus floorModify(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* ref, const CMPIInstance* inst,
                              const char** properties) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)inst;
  (void)properties;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}
static CMPIStatus floorDelete(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* ref) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}
static CMPIStatus floorQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* ref, const char* query, const char* lang) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)query;
  (void)lang;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

static const CMPIInstanceMIFT floorFT = {
    CMPICurrentVersion, CMPICurrentVersion, "BenchFloorInstanceMI",
    floorCleanup,       floorEnumNames,     floorEnum,
    floorGet,           floorCreate,        floorModify,
    floorDelete,        floorQuery};
static CMPIInstanceMI g_floorMI = {NULL, (CMPIInstanceMIFT*)&floorFT};

CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker,
                                                                     const CMPIContext* ctx,
                                                                     const char* provider,
                                                                     CMPIStatus* rc) {
  (void)ctx;
  (void)provider;
  g_broker = broker;
  CMSetStatus(rc, CMPI_RC_OK);
  return &g_floorMI;
}
