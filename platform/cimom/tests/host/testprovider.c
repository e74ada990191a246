/*
 * A provider library for the object manager's tests, in plain C99.
 *
 * It answers to two provider names, "TestProvider" and "TestHelperProvider";
 * any other name gets null MIs. Each name has one provider record, built on
 * its first factory call; all four MIs of a name share it as their hdl.
 *
 * Namespace "root/test":
 *   TST_Widget       instances "alpha" and "beta" (key Name; Size uint16,
 *                    Enabled boolean, Tags string[], Created datetime,
 *                    Description string); modifyInstance records Enabled.
 *                    Methods: Echo, GetCounters, ListOwn, CallHelper, GetEnv.
 *   TST_WidgetLink   association Left=alpha, Right=beta (TestProvider)
 *   TST_AutoStart    the periodic work, "worker" (interval 30, stagger 18);
 *                    other namespaces describe other work (see g_workers).
 *                    Method PerformWork counts calls and, with indications
 *                    enabled, delivers a TST_Indication into "root/nvt".
 *   TST_Helper       instance "helper"; method Double (TestHelperProvider)
 *   TST_WidgetOwner  association Widget=alpha, Owner=helper (TestHelperProvider)
 * Namespace "root/nvt": TST_Indication, the indication MI (enabled flag).
 *
 * State lives from a name's first factory call to its last cleanup, as if the
 * library had been loaded anew; it is guarded by one mutex. Nothing made
 * through the broker is kept past a call.
 */
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ---- state ------------------------------------------------------------------ */

typedef struct {
  const char* name;
  const char* assocClass; /* the association this provider serves */
  const CMPIBroker* broker;
  int built;
  unsigned factoryCalls;
  unsigned objects; /* provider records built */
  unsigned liveMIs;
  CMPIInstanceMI instanceMI;
  CMPIAssociationMI associationMI;
  CMPIMethodMI methodMI;
  CMPIIndicationMI indicationMI;
} Provider;

typedef struct {
  const char* name;
  unsigned short size;
  CMPIBoolean enabled;
  const char* tags[2];
  unsigned tagCount;
  const char* created;
  const char* description; /* NULL prints as NULL */
} Widget;

static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
/* Held by CallHelper across its invokeMethod up-call. */
static pthread_mutex_t g_callLock = PTHREAD_MUTEX_INITIALIZER;

static Widget g_widgets[2];
static unsigned g_workCalls;
static CMPIBoolean g_indicationsEnabled;
static CMPIBoolean g_filterActive;
static unsigned g_lastDeliveryRc;
static char g_lastDeliveryMessage[256];
static unsigned g_rejectedCalls;

static void resetState(void) {
  static const Widget alpha = {"alpha", 7, 1, {"red", "small"}, 2, "20240102030405.000000+000",
                               NULL};
  static const Widget beta = {
      "beta", 300, 0, {NULL, NULL}, 0, "20231224180000.000000+060", "second \"quoted\" widget\n"};
  g_widgets[0] = alpha;
  g_widgets[1] = beta;
  g_workCalls = 0;
  g_indicationsEnabled = 0;
  g_filterActive = 0;
  g_lastDeliveryRc = 0;
  g_lastDeliveryMessage[0] = '\0';
}

static const CMPIInstanceMIFT instanceFT;
static const CMPIAssociationMIFT associationFT;
static const CMPIMethodMIFT methodFT;
static const CMPIIndicationMIFT indicationFT;

static Provider g_providers[2] = {{.name = "TestProvider", .assocClass = "TST_WidgetLink"},
                                  {.name = "TestHelperProvider", .assocClass = "TST_WidgetOwner"}};

/* ---- small helpers ------------------------------------------------------------ */

static int sameName(const char* a, const char* b) {
  if (!a || !b) return 0;
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    if (x != y) return 0;
  }
  return *a == *b;
}

static Provider* providerOf(void* hdl) {
  return (Provider*)hdl;
}

static CMPIStatus status(const CMPIBroker* mb, CMPIrc rc, const char* msg) {
  CMPIStatus st;
  st.rc = rc;
  st.msg = msg ? mb->eft->newString(mb, msg, NULL) : NULL;
  return st;
}

static CMPIStatus ok(void) {
  CMPIStatus st = {CMPI_RC_OK, NULL};
  return st;
}

static const char* text(CMPIData d) {
  if (d.state & (CMPI_nullValue | CMPI_notFound)) return NULL;
  if (d.type == CMPI_string && d.value.string) return CMGetCharsPtr(d.value.string, NULL);
  if (d.type == CMPI_chars) return d.value.chars;
  return NULL;
}

static const char* className(const CMPIObjectPath* op) {
  CMPIString* s = op->ft->getClassName(op, NULL);
  return s ? CMGetCharsPtr(s, NULL) : "";
}

static const char* nameSpace(const CMPIObjectPath* op) {
  CMPIString* s = op->ft->getNameSpace(op, NULL);
  return s ? CMGetCharsPtr(s, NULL) : "";
}

static const char* keyText(const CMPIObjectPath* op, const char* key) {
  return text(op->ft->getKey(op, key, NULL));
}

static void setChars(const CMPIInstance* inst, const char* name, const char* value) {
  inst->ft->setProperty(inst, name, (const CMPIValue*)value, CMPI_chars);
}

static void setUint32(const CMPIInstance* inst, const char* name, unsigned value) {
  CMPIValue v;
  v.uint32 = value;
  inst->ft->setProperty(inst, name, &v, CMPI_uint32);
}

static void addCharsKey(CMPIObjectPath* op, const char* name, const char* value) {
  op->ft->addKey(op, name, (const CMPIValue*)value, CMPI_chars);
}

static void addUint32Arg(CMPIArgs* out, const char* name, unsigned value) {
  CMPIValue v;
  v.uint32 = value;
  out->ft->addArg(out, name, &v, CMPI_uint32);
}

static void addBooleanArg(CMPIArgs* out, const char* name, CMPIBoolean value) {
  CMPIValue v;
  v.boolean = value;
  out->ft->addArg(out, name, &v, CMPI_boolean);
}

static void returnUint32(const CMPIResult* rslt, unsigned value) {
  CMPIValue v;
  v.uint32 = value;
  rslt->ft->returnData(rslt, &v, CMPI_uint32);
}

/* ---- objects ------------------------------------------------------------------ */

static CMPIObjectPath* namedPath(const CMPIBroker* mb, const char* ns, const char* cls,
                                 const char* name) {
  CMPIObjectPath* op = mb->eft->newObjectPath(mb, ns, cls, NULL);
  addCharsKey(op, "Name", name);
  return op;
}

static const Widget* findWidget(const char* name) {
  unsigned i;
  for (i = 0; name && i < 2; ++i) {
    if (strcmp(g_widgets[i].name, name) == 0) return &g_widgets[i];
  }
  return NULL;
}

/* Called with g_lock held. */
static CMPIInstance* widgetInstance(const CMPIBroker* mb, const char* ns, const Widget* w) {
  CMPIObjectPath* op = namedPath(mb, ns, "TST_Widget", w->name);
  CMPIInstance* inst = mb->eft->newInstance(mb, op, NULL);
  CMPIArray* tags = mb->eft->newArray(mb, w->tagCount, CMPI_string, NULL);
  CMPIValue v;
  unsigned i;
  setChars(inst, "Name", w->name);
  v.uint16 = w->size;
  inst->ft->setProperty(inst, "Size", &v, CMPI_uint16);
  v.boolean = w->enabled;
  inst->ft->setProperty(inst, "Enabled", &v, CMPI_boolean);
  for (i = 0; i < w->tagCount; ++i) {
    v.string = mb->eft->newString(mb, w->tags[i], NULL);
    tags->ft->setElementAt(tags, i, &v, CMPI_string);
  }
  v.array = tags;
  inst->ft->setProperty(inst, "Tags", &v, CMPI_stringA);
  v.dateTime = mb->eft->newDateTimeFromChars(mb, w->created, NULL);
  inst->ft->setProperty(inst, "Created", &v, CMPI_dateTime);
  setChars(inst, "Description", w->description);
  return inst;
}

static CMPIInstance* namedInstance(const CMPIBroker* mb, const char* ns, const char* cls,
                                   const char* name) {
  CMPIInstance* inst = mb->eft->newInstance(mb, namedPath(mb, ns, cls, name), NULL);
  setChars(inst, "Name", name);
  return inst;
}

/* The periodic work each namespace describes; unknown namespaces use the first. */
typedef struct {
  const char* ns;
  const char* name;
  unsigned short interval;
  unsigned short stagger;
  CMPIType intervalType; /* root/broken has a mistyped interval */
} Worker;

static const Worker g_workers[] = {{"root/test", "worker", 30, 18, CMPI_uint16},
                                   {"root/fast", "fast", 20, 5, CMPI_uint16},
                                   {"root/tie", "tie", 25, 18, CMPI_uint16},
                                   {"root/broken", "broken", 30, 0, CMPI_uint32}};

static const Worker* workerOf(const char* ns) {
  unsigned i;
  for (i = 0; i < sizeof g_workers / sizeof g_workers[0]; ++i) {
    if (sameName(ns, g_workers[i].ns)) return &g_workers[i];
  }
  return &g_workers[0];
}

static CMPIInstance* autoStartInstance(const CMPIBroker* mb, const char* ns) {
  const Worker* w = workerOf(ns);
  CMPIInstance* inst = namedInstance(mb, ns, "TST_AutoStart", w->name);
  CMPIValue v;
  setChars(inst, "ProviderName", "TestProvider");
  setChars(inst, "WorkerMethodNameSpace", "root/test");
  if (w->intervalType == CMPI_uint32) {
    v.uint32 = w->interval;
  } else {
    v.uint16 = w->interval;
  }
  inst->ft->setProperty(inst, "WorkerPollInterval", &v, w->intervalType);
  v.uint16 = w->stagger;
  inst->ft->setProperty(inst, "WorkerPollIntervalStagger", &v, CMPI_uint16);
  return inst;
}

/* One association: its class, its two roles and the paths at each end. */
typedef struct {
  const char* cls;
  const char* role[2];
  const char* endClass[2];
  const char* endName[2];
} Association;

static const Association g_associations[2] = {
    {"TST_WidgetLink", {"Left", "Right"}, {"TST_Widget", "TST_Widget"}, {"alpha", "beta"}},
    {"TST_WidgetOwner", {"Widget", "Owner"}, {"TST_Widget", "TST_Helper"}, {"alpha", "helper"}}};

static const Association* associationOf(const char* cls) {
  return sameName(cls, g_associations[0].cls)   ? &g_associations[0]
         : sameName(cls, g_associations[1].cls) ? &g_associations[1]
                                                : NULL;
}

static CMPIObjectPath* associationPath(const CMPIBroker* mb, const char* ns, const Association* a) {
  CMPIObjectPath* op = mb->eft->newObjectPath(mb, ns, a->cls, NULL);
  CMPIValue v;
  int i;
  for (i = 0; i < 2; ++i) {
    v.ref = namedPath(mb, ns, a->endClass[i], a->endName[i]);
    op->ft->addKey(op, a->role[i], &v, CMPI_ref);
  }
  return op;
}

static CMPIInstance* associationInstance(const CMPIBroker* mb, const char* ns,
                                         const Association* a) {
  CMPIInstance* inst = mb->eft->newInstance(mb, associationPath(mb, ns, a), NULL);
  CMPIValue v;
  int i;
  for (i = 0; i < 2; ++i) {
    v.ref = namedPath(mb, ns, a->endClass[i], a->endName[i]);
    inst->ft->setProperty(inst, a->role[i], &v, CMPI_ref);
  }
  return inst;
}

/* ---- instance MI ------------------------------------------------------------------ */

static CMPIStatus instCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean terminating);

static CMPIStatus enumerate(Provider* p, const CMPIResult* rslt, const CMPIObjectPath* op,
                            int names) {
  const CMPIBroker* mb = p->broker;
  const char* cls = className(op);
  const char* ns = nameSpace(op);
  if (sameName(cls, "TST_Widget")) {
    unsigned i;
    pthread_mutex_lock(&g_lock);
    for (i = 0; i < 2; ++i) {
      if (names) {
        rslt->ft->returnObjectPath(rslt, namedPath(mb, ns, "TST_Widget", g_widgets[i].name));
      } else {
        rslt->ft->returnInstance(rslt, widgetInstance(mb, ns, &g_widgets[i]));
      }
    }
    pthread_mutex_unlock(&g_lock);
  } else if (sameName(cls, "TST_WidgetLink")) {
    if (names) {
      rslt->ft->returnObjectPath(rslt, associationPath(mb, ns, &g_associations[0]));
    } else {
      rslt->ft->returnInstance(rslt, associationInstance(mb, ns, &g_associations[0]));
    }
  } else if (sameName(cls, "TST_AutoStart")) {
    if (names) {
      rslt->ft->returnObjectPath(rslt, namedPath(mb, ns, "TST_AutoStart", workerOf(ns)->name));
    } else {
      rslt->ft->returnInstance(rslt, autoStartInstance(mb, ns));
    }
  } else if (sameName(cls, "TST_Helper")) {
    if (names) {
      rslt->ft->returnObjectPath(rslt, namedPath(mb, ns, "TST_Helper", "helper"));
    } else {
      rslt->ft->returnInstance(rslt, namedInstance(mb, ns, "TST_Helper", "helper"));
    }
  } else {
    return status(mb, CMPI_RC_ERR_INVALID_CLASS, cls);
  }
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus instEnumNames(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                                const CMPIObjectPath* op) {
  (void)ctx;
  return enumerate(providerOf(mi->hdl), rslt, op, 1);
}

static CMPIStatus instEnum(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                           const CMPIObjectPath* op, const char** properties) {
  (void)ctx;
  (void)properties;
  return enumerate(providerOf(mi->hdl), rslt, op, 0);
}

static CMPIStatus instGet(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const char** properties) {
  const CMPIBroker* mb = providerOf(mi->hdl)->broker;
  const char* cls = className(op);
  const char* ns = nameSpace(op);
  const char* name = keyText(op, "Name");
  char msg[160];
  (void)ctx;
  (void)properties;
  if (sameName(cls, "TST_Widget")) {
    const Widget* w;
    pthread_mutex_lock(&g_lock);
    w = findWidget(name);
    if (w) rslt->ft->returnInstance(rslt, widgetInstance(mb, ns, w));
    pthread_mutex_unlock(&g_lock);
    if (w) {
      rslt->ft->returnDone(rslt);
      return ok();
    }
  } else if (sameName(cls, "TST_AutoStart") && name && strcmp(name, workerOf(ns)->name) == 0) {
    rslt->ft->returnInstance(rslt, autoStartInstance(mb, ns));
    rslt->ft->returnDone(rslt);
    return ok();
  } else if (sameName(cls, "TST_Helper") && name && strcmp(name, "helper") == 0) {
    rslt->ft->returnInstance(rslt, namedInstance(mb, ns, "TST_Helper", "helper"));
    rslt->ft->returnDone(rslt);
    return ok();
  }
  snprintf(msg, sizeof msg, "no %s named %s", cls, name ? name : "(none)");
  return status(mb, CMPI_RC_ERR_NOT_FOUND, msg);
}

static CMPIStatus instCreate(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op, const CMPIInstance* inst) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)inst;
  return status(providerOf(mi->hdl)->broker, CMPI_RC_ERR_NOT_SUPPORTED, NULL);
}

static CMPIStatus instModify(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op, const CMPIInstance* inst,
                             const char** properties) {
  const CMPIBroker* mb = providerOf(mi->hdl)->broker;
  const char* name = keyText(op, "Name");
  const char** p;
  CMPIData enabled;
  Widget* w;
  char msg[160];
  (void)ctx;
  if (!sameName(className(op), "TST_Widget"))
    return status(mb, CMPI_RC_ERR_NOT_SUPPORTED, className(op));
  for (p = properties; p && *p; ++p) {
    if (!sameName(*p, "Enabled")) {
      snprintf(msg, sizeof msg, "property %s cannot be modified", *p);
      return status(mb, CMPI_RC_ERR_INVALID_PARAMETER, msg);
    }
  }
  enabled = inst->ft->getProperty(inst, "Enabled", NULL);
  if (enabled.type != CMPI_boolean || (enabled.state & (CMPI_nullValue | CMPI_notFound))) {
    return status(mb, CMPI_RC_ERR_INVALID_PARAMETER, "Enabled must be a boolean");
  }
  pthread_mutex_lock(&g_lock);
  w = (Widget*)findWidget(name);
  if (w) w->enabled = enabled.value.boolean;
  pthread_mutex_unlock(&g_lock);
  if (!w) {
    snprintf(msg, sizeof msg, "no TST_Widget named %s", name ? name : "(none)");
    return status(mb, CMPI_RC_ERR_NOT_FOUND, msg);
  }
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus instDelete(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op) {
  (void)ctx;
  (void)rslt;
  (void)op;
  return status(providerOf(mi->hdl)->broker, CMPI_RC_ERR_NOT_SUPPORTED, NULL);
}

static CMPIStatus instQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                            const CMPIObjectPath* op, const char* query, const char* lang) {
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)query;
  (void)lang;
  return status(providerOf(mi->hdl)->broker, CMPI_RC_ERR_NOT_SUPPORTED, NULL);
}

/* ---- association MI ------------------------------------------------------------------ */

/* Which end of `a` the path `op` is (0 or 1), or -1. */
static int endOf(const Association* a, const CMPIObjectPath* op) {
  const char* cls = className(op);
  const char* name = keyText(op, "Name");
  int i;
  for (i = 0; i < 2; ++i) {
    if (sameName(cls, a->endClass[i]) && name && strcmp(name, a->endName[i]) == 0) return i;
  }
  return -1;
}

typedef enum { ASSOCIATORS, ASSOCIATOR_NAMES, REFERENCES, REFERENCE_NAMES } AssocOp;

static CMPIStatus traverse(CMPIAssociationMI* mi, const CMPIResult* rslt, const CMPIObjectPath* op,
                           AssocOp what, const char* assocClass, const char* resultClass,
                           const char* role, const char* resultRole) {
  Provider* p = providerOf(mi->hdl);
  const CMPIBroker* mb = p->broker;
  const Association* a = associationOf(p->assocClass);
  const char* ns = nameSpace(op);
  int from = endOf(a, op);
  int match = from >= 0;
  if (match && assocClass && !sameName(assocClass, a->cls)) match = 0;
  if (match && role && !sameName(role, a->role[from])) match = 0;
  if (match && resultRole && !sameName(resultRole, a->role[1 - from])) match = 0;
  if (match && resultClass) {
    /* For references the result class is the association; otherwise the far end. */
    const char* want =
        (what == REFERENCES || what == REFERENCE_NAMES) ? a->cls : a->endClass[1 - from];
    if (!sameName(resultClass, want)) match = 0;
  }
  if (match) {
    int to = 1 - from;
    switch (what) {
      case ASSOCIATORS:
        if (sameName(a->endClass[to], "TST_Widget")) {
          pthread_mutex_lock(&g_lock);
          rslt->ft->returnInstance(rslt, widgetInstance(mb, ns, findWidget(a->endName[to])));
          pthread_mutex_unlock(&g_lock);
        } else {
          rslt->ft->returnInstance(rslt, namedInstance(mb, ns, a->endClass[to], a->endName[to]));
        }
        break;
      case ASSOCIATOR_NAMES:
        rslt->ft->returnObjectPath(rslt, namedPath(mb, ns, a->endClass[to], a->endName[to]));
        break;
      case REFERENCES:
        rslt->ft->returnInstance(rslt, associationInstance(mb, ns, a));
        break;
      case REFERENCE_NAMES:
        rslt->ft->returnObjectPath(rslt, associationPath(mb, ns, a));
        break;
    }
  }
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus assocAssociators(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                   const CMPIResult* rslt, const CMPIObjectPath* op,
                                   const char* assocClass, const char* resultClass,
                                   const char* role, const char* resultRole,
                                   const char** properties) {
  (void)ctx;
  (void)properties;
  return traverse(mi, rslt, op, ASSOCIATORS, assocClass, resultClass, role, resultRole);
}

static CMPIStatus assocAssociatorNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                       const CMPIResult* rslt, const CMPIObjectPath* op,
                                       const char* assocClass, const char* resultClass,
                                       const char* role, const char* resultRole) {
  (void)ctx;
  return traverse(mi, rslt, op, ASSOCIATOR_NAMES, assocClass, resultClass, role, resultRole);
}

static CMPIStatus assocReferences(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                  const CMPIResult* rslt, const CMPIObjectPath* op,
                                  const char* resultClass, const char* role,
                                  const char** properties) {
  (void)ctx;
  (void)properties;
  return traverse(mi, rslt, op, REFERENCES, NULL, resultClass, role, NULL);
}

static CMPIStatus assocReferenceNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                      const CMPIResult* rslt, const CMPIObjectPath* op,
                                      const char* resultClass, const char* role) {
  (void)ctx;
  return traverse(mi, rslt, op, REFERENCE_NAMES, NULL, resultClass, role, NULL);
}

/* ---- method MI ------------------------------------------------------------------ */

static CMPIStatus performWork(const CMPIBroker* mb, const CMPIContext* ctx,
                              const CMPIResult* rslt) {
  unsigned count;
  CMPIBoolean enabled;
  unsigned result = 0;
  pthread_mutex_lock(&g_lock);
  count = ++g_workCalls;
  enabled = g_indicationsEnabled;
  pthread_mutex_unlock(&g_lock);
  if (enabled) {
    CMPIObjectPath* op = mb->eft->newObjectPath(mb, "root/nvt", "TST_Indication", NULL);
    CMPIInstance* ind = mb->eft->newInstance(mb, op, NULL);
    char id[32];
    CMPIStatus st;
    snprintf(id, sizeof id, "work-%u", count);
    setChars(ind, "IndicationIdentifier", id);
    setChars(ind, "Source", "PerformWork");
    setUint32(ind, "WorkCount", count);
    st = mb->bft->deliverIndication(mb, ctx, "root/nvt", ind);
    pthread_mutex_lock(&g_lock);
    g_lastDeliveryRc = (unsigned)st.rc;
    snprintf(g_lastDeliveryMessage, sizeof g_lastDeliveryMessage, "%s",
             st.msg ? CMGetCharsPtr(st.msg, NULL) : "");
    pthread_mutex_unlock(&g_lock);
    result = (unsigned)st.rc;
  }
  returnUint32(rslt, result);
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus echo(const CMPIArgs* in, CMPIArgs* out, const CMPIResult* rslt) {
  CMPICount n = in->ft->getArgCount(in, NULL);
  CMPICount i;
  for (i = 0; i < n; ++i) {
    CMPIString* name = NULL;
    CMPIData d = in->ft->getArgAt(in, i, &name, NULL);
    out->ft->addArg(out, CMGetCharsPtr(name, NULL), (d.state & CMPI_nullValue) ? NULL : &d.value,
                    d.type);
  }
  returnUint32(rslt, (unsigned)n);
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus getCounters(Provider* p, CMPIArgs* out, const CMPIResult* rslt) {
  pthread_mutex_lock(&g_lock);
  addUint32Arg(out, "FactoryCalls", p->factoryCalls);
  addUint32Arg(out, "ProviderObjects", p->objects);
  addUint32Arg(out, "HelperFactoryCalls", g_providers[1].factoryCalls);
  addUint32Arg(out, "WorkCalls", g_workCalls);
  addBooleanArg(out, "IndicationsEnabled", g_indicationsEnabled);
  addBooleanArg(out, "FilterActive", g_filterActive);
  addUint32Arg(out, "LastDeliveryRC", g_lastDeliveryRc);
  out->ft->addArg(out, "LastDeliveryMessage", (const CMPIValue*)g_lastDeliveryMessage, CMPI_chars);
  addUint32Arg(out, "RejectedCalls", g_rejectedCalls);
  pthread_mutex_unlock(&g_lock);
  returnUint32(rslt, 0);
  rslt->ft->returnDone(rslt);
  return ok();
}

/* Up-calls enumerateInstances (default root/cimv2:HVX_HypervisorSoftwareIdentity) and
 * returns the ElementName (else Name) of each instance in out-arg Names. */
static CMPIStatus listOwn(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIArgs* in,
                          CMPIArgs* out, const CMPIResult* rslt) {
  const char* ns = text(in->ft->getArg(in, "Namespace", NULL));
  const char* cls = text(in->ft->getArg(in, "ClassName", NULL));
  CMPIObjectPath* op = mb->eft->newObjectPath(mb, ns ? ns : "root/cimv2",
                                              cls ? cls : "HVX_HypervisorSoftwareIdentity", NULL);
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIEnumeration* en = mb->bft->enumerateInstances(mb, ctx, op, NULL, &rc);
  const char* names[16];
  unsigned count = 0, i;
  CMPIArray* ar;
  CMPIValue v;
  if (rc.rc != CMPI_RC_OK || !en) {
    char msg[200];
    snprintf(msg, sizeof msg, "enumeration failed: %s", rc.msg ? CMGetCharsPtr(rc.msg, NULL) : "");
    return status(mb, rc.rc != CMPI_RC_OK ? rc.rc : CMPI_RC_ERR_FAILED, msg);
  }
  while (count < 16 && en->ft->hasNext(en, NULL)) {
    CMPIData d = en->ft->getNext(en, NULL);
    const char* name = NULL;
    if (d.type == CMPI_instance && d.value.inst) {
      name = text(d.value.inst->ft->getProperty(d.value.inst, "ElementName", NULL));
      if (!name) name = text(d.value.inst->ft->getProperty(d.value.inst, "Name", NULL));
    }
    names[count++] = name ? name : "";
  }
  ar = mb->eft->newArray(mb, count, CMPI_string, NULL);
  for (i = 0; i < count; ++i) {
    v.string = mb->eft->newString(mb, names[i], NULL);
    ar->ft->setElementAt(ar, i, &v, CMPI_string);
  }
  v.array = ar;
  out->ft->addArg(out, "Names", &v, CMPI_stringA);
  returnUint32(rslt, count);
  rslt->ft->returnDone(rslt);
  return ok();
}

/* Up-calls invokeMethod root/test:TST_Helper.Name="helper" Double(X) while holding
 * this provider's call lock; returns the helper's return value, also as Result. */
static CMPIStatus callHelper(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIArgs* in,
                             CMPIArgs* out, const CMPIResult* rslt) {
  CMPIObjectPath* op = namedPath(mb, "root/test", "TST_Helper", "helper");
  CMPIArgs* helperOut = mb->eft->newArgs(mb, NULL);
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIData d;
  pthread_mutex_lock(&g_callLock);
  d = mb->bft->invokeMethod(mb, ctx, op, "Double", in, helperOut, &rc);
  pthread_mutex_unlock(&g_callLock);
  if (rc.rc != CMPI_RC_OK) return rc;
  if (d.type != CMPI_uint32) return status(mb, CMPI_RC_ERR_FAILED, "Double returned no uint32");
  addUint32Arg(out, "Result", d.value.uint32);
  returnUint32(rslt, d.value.uint32);
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus doubleIt(const CMPIBroker* mb, const CMPIArgs* in, const CMPIResult* rslt) {
  CMPIData x = in->ft->getArg(in, "X", NULL);
  if (x.type != CMPI_uint32 || (x.state & (CMPI_nullValue | CMPI_notFound))) {
    return status(mb, CMPI_RC_ERR_INVALID_PARAMETER, "X must be a uint32");
  }
  returnUint32(rslt, x.value.uint32 * 2u);
  rslt->ft->returnDone(rslt);
  return ok();
}

/* The process environment variable named by in-arg Name, as a provider library
 * sees it: out-arg Value when it is set; returns 1 when set, else 0. */
static CMPIStatus getEnv(const CMPIBroker* mb, const CMPIArgs* in, CMPIArgs* out,
                         const CMPIResult* rslt) {
  const char* name = text(in->ft->getArg(in, "Name", NULL));
  const char* value = name ? getenv(name) : NULL;
  if (!name) return status(mb, CMPI_RC_ERR_INVALID_PARAMETER, "Name must be a string");
  if (value) {
    out->ft->addArg(out, "Value", (const CMPIValue*)value, CMPI_chars);
  }
  returnUint32(rslt, value ? 1u : 0u);
  rslt->ft->returnDone(rslt);
  return ok();
}

static CMPIStatus methInvoke(CMPIMethodMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op, const char* method, const CMPIArgs* in,
                             CMPIArgs* out) {
  Provider* p = providerOf(mi->hdl);
  const CMPIBroker* mb = p->broker;
  const char* cls = className(op);
  if (p == &g_providers[1]) {
    if (sameName(cls, "TST_Helper") && sameName(method, "Double")) return doubleIt(mb, in, rslt);
  } else if (sameName(cls, "TST_AutoStart")) {
    if (sameName(method, "PerformWork")) return performWork(mb, ctx, rslt);
  } else if (sameName(cls, "TST_Widget")) {
    if (sameName(method, "Echo")) return echo(in, out, rslt);
    if (sameName(method, "GetCounters")) return getCounters(p, out, rslt);
    if (sameName(method, "ListOwn")) return listOwn(mb, ctx, in, out, rslt);
    if (sameName(method, "CallHelper")) return callHelper(mb, ctx, in, out, rslt);
    if (sameName(method, "GetEnv")) return getEnv(mb, in, out, rslt);
  }
  return status(mb, CMPI_RC_ERR_METHOD_NOT_FOUND, method);
}

/* ---- indication MI ------------------------------------------------------------------ */

static CMPIStatus indAuthorize(CMPIIndicationMI* mi, const CMPIContext* ctx,
                               const CMPISelectExp* filter, const char* cls,
                               const CMPIObjectPath* op, const char* owner) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)cls;
  (void)op;
  (void)owner;
  return ok();
}

static CMPIStatus indMustPoll(CMPIIndicationMI* mi, const CMPIContext* ctx,
                              const CMPISelectExp* filter, const char* cls,
                              const CMPIObjectPath* op) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)cls;
  (void)op;
  return ok();
}

static CMPIStatus indActivate(CMPIIndicationMI* mi, const CMPIContext* ctx,
                              const CMPISelectExp* filter, const char* cls,
                              const CMPIObjectPath* op, CMPIBoolean first) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)cls;
  (void)op;
  (void)first;
  pthread_mutex_lock(&g_lock);
  g_filterActive = 1;
  pthread_mutex_unlock(&g_lock);
  return ok();
}

static CMPIStatus indDeactivate(CMPIIndicationMI* mi, const CMPIContext* ctx,
                                const CMPISelectExp* filter, const char* cls,
                                const CMPIObjectPath* op, CMPIBoolean last) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)cls;
  (void)op;
  (void)last;
  return ok();
}

static CMPIStatus setEnabled(CMPIBoolean enabled) {
  pthread_mutex_lock(&g_lock);
  g_indicationsEnabled = enabled;
  pthread_mutex_unlock(&g_lock);
  return ok();
}

static CMPIStatus indEnable(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  (void)mi;
  (void)ctx;
  return setEnabled(1);
}

static CMPIStatus indDisable(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  (void)mi;
  (void)ctx;
  return setEnabled(0);
}

/* ---- cleanup and the factories -------------------------------------------------------- */

/* Tells the object manager which MI was cleaned up, through an indication. */
static void announceCleanup(Provider* p, const CMPIContext* ctx, const char* mi,
                            CMPIBoolean terminating) {
  const CMPIBroker* mb = p->broker;
  CMPIObjectPath* op = mb->eft->newObjectPath(mb, "root/nvt", "TST_Indication", NULL);
  CMPIInstance* ind = mb->eft->newInstance(mb, op, NULL);
  CMPIValue v;
  setChars(ind, "IndicationIdentifier", "cleanup");
  setChars(ind, "Source", mi);
  setChars(ind, "Provider", p->name);
  v.boolean = terminating;
  ind->ft->setProperty(ind, "Terminating", &v, CMPI_boolean);
  mb->bft->deliverIndication(mb, ctx, "root/nvt", ind);
}

static CMPIStatus cleanupMI(Provider* p, const CMPIContext* ctx, const char* mi,
                            CMPIBoolean terminating) {
  int last;
  announceCleanup(p, ctx, mi, terminating);
  pthread_mutex_lock(&g_lock);
  if (p->liveMIs > 0) --p->liveMIs;
  last = p->liveMIs == 0;
  if (last) {
    p->built = 0;
    p->factoryCalls = 0;
    p->objects = 0;
    if (g_providers[0].liveMIs == 0 && g_providers[1].liveMIs == 0) resetState();
  }
  pthread_mutex_unlock(&g_lock);
  return ok();
}

static CMPIStatus instCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean terminating) {
  return cleanupMI(providerOf(mi->hdl), ctx, "instance", terminating);
}

static CMPIStatus assocCleanup(CMPIAssociationMI* mi, const CMPIContext* ctx,
                               CMPIBoolean terminating) {
  return cleanupMI(providerOf(mi->hdl), ctx, "association", terminating);
}

static CMPIStatus methCleanup(CMPIMethodMI* mi, const CMPIContext* ctx, CMPIBoolean terminating) {
  return cleanupMI(providerOf(mi->hdl), ctx, "method", terminating);
}

static CMPIStatus indCleanup(CMPIIndicationMI* mi, const CMPIContext* ctx,
                             CMPIBoolean terminating) {
  return cleanupMI(providerOf(mi->hdl), ctx, "indication", terminating);
}

static const CMPIInstanceMIFT instanceFT = {
    CMPICurrentVersion, CMPICurrentVersion, "TestInstanceMI", instCleanup,
    instEnumNames,      instEnum,           instGet,          instCreate,
    instModify,         instDelete,         instQuery};
static const CMPIAssociationMIFT associationFT = {
    CMPICurrentVersion, CMPICurrentVersion,   "TestAssociationMI", assocCleanup,
    assocAssociators,   assocAssociatorNames, assocReferences,     assocReferenceNames};
static const CMPIMethodMIFT methodFT = {CMPICurrentVersion, CMPICurrentVersion, "TestMethodMI",
                                        methCleanup, methInvoke};
static const CMPIIndicationMIFT indicationFT = {
    CMPICurrentVersion, CMPICurrentVersion, "TestIndicationMI", indCleanup, indAuthorize,
    indMustPoll,        indActivate,        indDeactivate,      indEnable,  indDisable};

/* The provider record for `name`, built on first use; null for a foreign name. */
static Provider* factory(const CMPIBroker* broker, const char* name, CMPIStatus* rc) {
  Provider* p = NULL;
  unsigned i;
  for (i = 0; name && i < 2; ++i) {
    if (strcmp(g_providers[i].name, name) == 0) p = &g_providers[i];
  }
  pthread_mutex_lock(&g_lock);
  if (!p) {
    ++g_rejectedCalls;
  } else {
    if (!p->built) {
      if (g_providers[0].liveMIs == 0 && g_providers[1].liveMIs == 0) resetState();
      p->built = 1;
      p->broker = broker; /* fixed until the last cleanup */
      ++p->objects;
      p->instanceMI.hdl = p;
      p->instanceMI.ft = (CMPIInstanceMIFT*)&instanceFT;
      p->associationMI.hdl = p;
      p->associationMI.ft = (CMPIAssociationMIFT*)&associationFT;
      p->methodMI.hdl = p;
      p->methodMI.ft = (CMPIMethodMIFT*)&methodFT;
      p->indicationMI.hdl = p;
      p->indicationMI.ft = (CMPIIndicationMIFT*)&indicationFT;
    }
    ++p->factoryCalls;
    ++p->liveMIs;
  }
  pthread_mutex_unlock(&g_lock);
  if (rc) {
    rc->rc = p ? CMPI_RC_OK : CMPI_RC_ERR_NOT_FOUND;
    rc->msg = p ? NULL : broker->eft->newString(broker, "unknown provider name", NULL);
  }
  return p;
}

CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* _Generic_Create_InstanceMI(const CMPIBroker* broker,
                                                                     const CMPIContext* ctx,
                                                                     const char* provider,
                                                                     CMPIStatus* rc) {
  Provider* p = factory(broker, provider, rc);
  (void)ctx;
  return p ? &p->instanceMI : NULL;
}

CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* _Generic_Create_AssociationMI(const CMPIBroker* broker,
                                                                           const CMPIContext* ctx,
                                                                           const char* provider,
                                                                           CMPIStatus* rc) {
  Provider* p = factory(broker, provider, rc);
  (void)ctx;
  return p ? &p->associationMI : NULL;
}

CMPI_EXTERN_C CMPI_EXPORT CMPIMethodMI* _Generic_Create_MethodMI(const CMPIBroker* broker,
                                                                 const CMPIContext* ctx,
                                                                 const char* provider,
                                                                 CMPIStatus* rc) {
  Provider* p = factory(broker, provider, rc);
  (void)ctx;
  return p ? &p->methodMI : NULL;
}

CMPI_EXTERN_C CMPI_EXPORT CMPIIndicationMI* _Generic_Create_IndicationMI(const CMPIBroker* broker,
                                                                         const CMPIContext* ctx,
                                                                         const char* provider,
                                                                         CMPIStatus* rc) {
  Provider* p = factory(broker, provider, rc);
  (void)ctx;
  return p ? &p->indicationMI : NULL;
}
