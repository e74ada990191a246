/* The floor of the road benchmark: a trivial provider whose answers are
 * generated, not looked up, in the shape of the road's own answers.
 *
 * ZEL_BenchFloor has three string keys and kFloorProperties string
 * properties; ZEL_BenchFloorLink, an association, has two references to
 * ZEL_BenchFloor paths as its keys and as many string properties. What the
 * answers hold is read from the environment at each request:
 *   ZEL_BENCH_FLOOR_INSTANCES        element instances an enumeration answers
 *   ZEL_BENCH_FLOOR_PROPERTIES       string properties set on each, besides its keys
 *   ZEL_BENCH_FLOOR_LINKS            link instances an enumeration answers
 *   ZEL_BENCH_FLOOR_LINK_PROPERTIES  string properties set on each, besides its references
 *   ZEL_BENCH_FLOOR_WALKED           elements the association walk asks about
 *   ZEL_BENCH_FLOOR_ASSOCIATORS      associator names answered over the whole walk
 *   ZEL_BENCH_FLOOR_REFERENCES       reference names answered over the whole walk
 * Element i is the one whose first key is "floor-<i>"; the walk's totals are
 * spread over elements 0 to WALKED-1 as evenly as whole numbers allow.
 *
 * It keeps no state, so any number of threads may call it; the object manager
 * owns what it returns. */
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* An enum because C needs a constant expression for a fixed array size, and a const int is not
   one. 64 characters are ample: the longest text, "value-<i>-<p>" with a 20-digit i and a 2-digit
   p, takes 30 with its terminator. */
enum { kFloorProperties = 20, kTextSize = 64 };

static const char* const kElementClass = "ZEL_BenchFloor";
static const char* const kLinkClass = "ZEL_BenchFloorLink";
/* elementPath() writes this prefix and elementIndex() parses it, so both must keep using the same
   one. */
static const char* const kElementPrefix = "floor-";
/* Set by the factory functions at the end, before any request comes in. The functions that build
   paths and instances depend on it. */
static const CMPIBroker* g_broker;

/* An unset variable counts as 0, as does text without leading digits, so a benchmark that forgets
   a setting gets an empty answer and not an error. */
static unsigned long setting(const char* name) {
  const char* text = getenv(name);
  return text ? strtoul(text, NULL, 10) : 0;
}

/* A count of string properties, at most kFloorProperties. */
static int propertySetting(const char* name) {
  const unsigned long n = setting(name);
  /* Compares before casting, so a value too big for an int is cut to 20 instead of being changed
     by the cast. */
  return n > kFloorProperties ? kFloorProperties : (int)n;
}

static const char* nameSpaceOf(const CMPIObjectPath* ref) {
  CMPIString* ns = CMGetNameSpace(ref, NULL);
  return ns ? CMGetCharsPtr(ns, NULL) : NULL;
}

/* CIM class names are compared without regard to case. A path without a class name matches
   nothing. */
static int isClass(const CMPIObjectPath* ref, const char* className) {
  CMPIString* name = CMGetClassName(ref, NULL);
  const char* text = name ? CMGetCharsPtr(name, NULL) : NULL;
  return text != NULL && strcasecmp(text, className) == 0;
}

/* The whole path follows from the index: element 35 gets K1 "floor-35", the fixed K2, and K3
   "system-2". Nothing checks that the index lies within the enumerated elements. */
static CMPIObjectPath* elementPath(const char* ns, unsigned long i) {
  CMPIObjectPath* op = CMNewObjectPath(g_broker, ns, kElementClass, NULL);
  char value[kTextSize];
  snprintf(value, sizeof value, "%s%lu", kElementPrefix, i);
  CMAddKey(op, "K1", value, CMPI_chars);
  CMAddKey(op, "K2", "ZEL_BenchFloor", CMPI_chars);
  /* Whole-number division gives sixteen neighbouring elements the same K3: 0 to 15 get "system-0"
     and 16 starts "system-1". */
  snprintf(value, sizeof value, "system-%lu", i / 16);
  CMAddKey(op, "K3", value, CMPI_chars);
  return op;
}

/* The antecedent is the caller's path as it stands, while the dependent is built here from its
   index. */
static CMPIObjectPath* linkPath(const char* ns, const CMPIObjectPath* from, unsigned long to) {
  CMPIObjectPath* op = CMNewObjectPath(g_broker, ns, kLinkClass, NULL);
  CMPIObjectPath* other = elementPath(ns, to);
  /* CMPI_ref takes the address of the pointer, as a value of that type is read through it, whereas
     CMPI_chars takes the text pointer itself. */
  CMAddKey(op, "Antecedent", &from, CMPI_ref);
  CMAddKey(op, "Dependent", &other, CMPI_ref);
  return op;
}

/* Names run from P1 to P20 at most, as callers pass a number limited by propertySetting(). Each
   value carries both numbers, so element 3 has "value-3-2" in P2 and no two instances of a class
   share a text. */
static void setStrings(CMPIInstance* inst, unsigned long i, int properties) {
  for (int p = 1; p <= properties; ++p) {
    char name[kTextSize];
    char value[kTextSize];
    snprintf(name, sizeof name, "P%d", p);
    snprintf(value, sizeof value, "value-%lu-%d", i, p);
    CMSetProperty(inst, name, value, CMPI_chars);
  }
}

/* Sets every key of `op` as a property of the same name and value. */
static void setKeys(CMPIInstance* inst, const CMPIObjectPath* op) {
  const unsigned count = CMGetKeyCount(op, NULL);
  for (unsigned k = 0; k < count; ++k) {
    CMPIString* name = NULL;
    const CMPIData key = CMGetKeyAt(op, k, &name, NULL);
    /* Passing the key's own type along lets this serve both classes: the string keys of an element
       and the references of a link. */
    CMSetProperty(inst, CMGetCharsPtr(name, NULL), &key.value, key.type);
  }
}

/* The settings are read once, before the loop, so one answer stays consistent in itself even if
   the environment changes for the next request. */
static void returnElements(const CMPIResult* rslt, const char* ns, int withData) {
  const unsigned long count = setting("ZEL_BENCH_FLOOR_INSTANCES");
  const int properties = propertySetting("ZEL_BENCH_FLOOR_PROPERTIES");
  for (unsigned long i = 0; i < count; ++i) {
    CMPIObjectPath* op = elementPath(ns, i);
    /* A names request stops at the path, so its cost does not include building instances or
       setting properties. */
    if (!withData) {
      CMReturnObjectPath(rslt, op);
      continue;
    }
    CMPIInstance* inst = CMNewInstance(g_broker, op, NULL);
    setKeys(inst, op);
    setStrings(inst, i, properties);
    CMReturnInstance(rslt, inst);
  }
}

/* Link i joins element i to element i + 1. With three links the pairs are 0-1, 1-2 and 2-3, so the
   last one may point past the elements that an enumeration answers. That does no harm here because
   paths are generated and not looked up. */
static void returnLinks(const CMPIResult* rslt, const char* ns, int withData) {
  const unsigned long count = setting("ZEL_BENCH_FLOOR_LINKS");
  const int properties = propertySetting("ZEL_BENCH_FLOOR_LINK_PROPERTIES");
  for (unsigned long i = 0; i < count; ++i) {
    CMPIObjectPath* op = linkPath(ns, elementPath(ns, i), i + 1);
    if (!withData) {
      CMReturnObjectPath(rslt, op);
      continue;
    }
    CMPIInstance* inst = CMNewInstance(g_broker, op, NULL);
    setKeys(inst, op);
    setStrings(inst, i, properties);
    CMReturnInstance(rslt, inst);
  }
}

/* Any class other than the link class is answered with elements. The result is closed once, after
   the last item, whether or not there were any. */
static CMPIStatus enumerate(const CMPIResult* rslt, const CMPIObjectPath* ref, int withData) {
  const char* ns = nameSpaceOf(ref);
  if (isClass(ref, kLinkClass)) {
    returnLinks(rslt, ns, withData);
  } else {
    returnElements(rslt, ns, withData);
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

/* The element index of `op` ("floor-<i>" as its first key), or -1. */
static long elementIndex(const CMPIObjectPath* op) {
  /* Keeps link paths and those of other classes from being read as elements. The caller turns -1
     into an empty answer. */
  if (!isClass(op, kElementClass)) return -1;
  const CMPIData key = CMGetKey(op, "K1", NULL);
  /* The state and type are checked before the value, since the string member means something only
     when the key exists and is a string. */
  if ((key.state & CMPI_notFound) || key.type != CMPI_string || key.value.string == NULL) return -1;
  const char* text = CMGetCharsPtr(key.value.string, NULL);
  const size_t prefix = strlen(kElementPrefix);
  if (text == NULL || strncmp(text, kElementPrefix, prefix) != 0) return -1;
  return strtol(text + prefix, NULL, 10);
}

/* Element i's share of `total` answers over `walked` elements. */
static unsigned long shareOf(unsigned long total, unsigned long walked, unsigned long i) {
  /* Prevents a division by zero when the walk is not set, and gives nothing to elements beyond its
     end. */
  if (walked == 0 || i >= walked) return 0;
  /* Widened before multiplying, because unsigned long has just 32 bits on some platforms and the
     product could overflow there. */
  return (unsigned long)((unsigned long long)total * (i + 1) / walked -
                         (unsigned long long)total * i / walked);
}

/* Serves both kinds of names. The element's share decides how many are answered, and they point at
   the elements that follow it: a share of 3 for element 1 gives elements 2, 3 and 4, or the links
   from it to them. A path that is no element is answered with success and no results. */
static CMPIStatus walkAnswer(const CMPIResult* rslt, const CMPIObjectPath* op, int references) {
  const long i = elementIndex(op);
  const char* ns = nameSpaceOf(op);
  if (i >= 0) {
    const unsigned long total =
        setting(references ? "ZEL_BENCH_FLOOR_REFERENCES" : "ZEL_BENCH_FLOOR_ASSOCIATORS");
    const unsigned long count = shareOf(total, setting("ZEL_BENCH_FLOOR_WALKED"), (unsigned long)i);
    /* Starts at 1 so that an element is not answered as its own neighbour. */
    for (unsigned long n = 1; n <= count; ++n) {
      CMReturnObjectPath(rslt, references ? linkPath(ns, op, (unsigned long)i + n)
                                          : elementPath(ns, (unsigned long)i + n));
    }
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

/* The shared answer of the operations that this provider does not generate anything for. */
static CMPIStatus notSupported(void) {
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

/* There is nothing to release: the MI is a static object and the provider allocates no memory of
   its own. */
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
  return enumerate(rslt, ref, 0);
}
/* The property list is ignored, so each instance has its keys and as many properties as the
   environment asks for, whatever the client selected. */
static CMPIStatus floorEnum(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                            const CMPIObjectPath* ref, const char** properties) {
  (void)mi;
  (void)ctx;
  (void)properties;
  return enumerate(rslt, ref, 1);
}
static CMPIStatus floorGet(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                           const CMPIObjectPath* ref, const char** properties) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)properties;
  return notSupported();
}
static CMPIStatus floorCreate(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* ref, const CMPIInstance* inst) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)inst;
  return notSupported();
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
  return notSupported();
}
static CMPIStatus floorDelete(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* ref) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  return notSupported();
}
static CMPIStatus floorQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* ref, const char* query, const char* lang) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)ref;
  (void)query;
  (void)lang;
  return notSupported();
}

static CMPIStatus linkCleanup(CMPIAssociationMI* mi, const CMPIContext* ctx, CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  (void)term;
  CMReturn(CMPI_RC_OK);
}
/* Associations are answered by name only. The forms that return whole instances, here and in
   linkReferences(), are refused. */
static CMPIStatus linkAssociators(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                  const CMPIResult* rslt, const CMPIObjectPath* op,
                                  const char* assocClass, const char* resultClass, const char* role,
                                  const char* resultRole, const char** properties) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)assocClass;
  (void)resultClass;
  (void)role;
  (void)resultRole;
  (void)properties;
  return notSupported();
}
/* The class and role filters are ignored: the number of answers depends on the element and the
   settings alone. */
static CMPIStatus linkAssociatorNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                      const CMPIResult* rslt, const CMPIObjectPath* op,
                                      const char* assocClass, const char* resultClass,
                                      const char* role, const char* resultRole) {
  (void)mi;
  (void)ctx;
  (void)assocClass;
  (void)resultClass;
  (void)role;
  (void)resultRole;
  return walkAnswer(rslt, op, 0);
}
static CMPIStatus linkReferences(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                 const CMPIResult* rslt, const CMPIObjectPath* op,
                                 const char* resultClass, const char* role,
                                 const char** properties) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)resultClass;
  (void)role;
  (void)properties;
  return notSupported();
}
/* Differs from linkAssociatorNames() in the flag, which selects the other total and answers links
   in place of elements. */
static CMPIStatus linkReferenceNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt, const CMPIObjectPath* op,
                                     const char* resultClass, const char* role) {
  (void)mi;
  (void)ctx;
  (void)resultClass;
  (void)role;
  return walkAnswer(rslt, op, 1);
}

/* Entries are matched by position, so they must keep the order of the CMPI header. Some neighbours
   have the same signature, such as get and enumerate, or enumerate names and delete, and swapping
   those would compile without an error. */
static const CMPIInstanceMIFT floorFT = {
    CMPICurrentVersion, CMPICurrentVersion, "BenchFloorInstanceMI",
    floorCleanup,       floorEnumNames,     floorEnum,
    floorGet,           floorCreate,        floorModify,
    floorDelete,        floorQuery};
/* The handle is NULL because the functions need no data of their own. The cast drops the const,
   which the structure's member does not have; this code does not write to the table. */
static CMPIInstanceMI g_floorMI = {NULL, (CMPIInstanceMIFT*)&floorFT};

/* Also matched by position: associators, associator names, references, reference names. */
static const CMPIAssociationMIFT linkFT = {
    CMPICurrentVersion, CMPICurrentVersion, "BenchFloorAssociationMI",
    linkCleanup,        linkAssociators,    linkAssociatorNames,
    linkReferences,     linkReferenceNames};
static CMPIAssociationMI g_linkMI = {NULL, (CMPIAssociationMIFT*)&linkFT};

/* The generic entry point, which the object manager finds by its exported name. It works under any
   provider name, as that is passed as an argument and ignored here. Repeated calls return the same
   static MI. */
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

CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker,
                                                                           const CMPIContext* ctx,
                                                                           const char* provider,
                                                                           CMPIStatus* rc) {
  (void)ctx;
  (void)provider;
  /* Stored here as well as in the instance factory, so that neither relies on the other having
     been called first. */
  g_broker = broker;
  CMSetStatus(rc, CMPI_RC_OK);
  return &g_linkMI;
}
