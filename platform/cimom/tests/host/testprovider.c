/*
 * A provider library for the object manager's tests, in plain C99, written the
 * way CMPI providers are: through the macros of cmpimacs.h, CMPI_chars values
 * handed over as the character pointer itself, numbers and broker objects
 * through the address of a variable of their type.
 *
 * It answers to two provider names, "TestProvider" and "TestHelperProvider";
 * any other name gets null MIs. Each name has one provider record, built on
 * its first factory call; all four MIs of a name share it as their hdl.
 *
 * Namespace "root/test" (the classes are described in testprovider.mof):
 *   TST_Widget       instances "alpha" and "beta" (key Name; Size uint16,
 *                    Enabled boolean, Tags string[], Created datetime,
 *                    Description string); modifyInstance records Enabled.
 *                    Methods: Echo, GetCounters, ListOwn, CallHelper, GetEnv.
 *   TST_WidgetLink   association Left=alpha, Right=beta (TestProvider)
 *   TST_AutoStart    the periodic work, "worker" (interval 30, stagger 18);
 *                    other namespaces describe other work (see g_workers).
 *                    Method PerformWork counts calls and, with indications
 *                    enabled, delivers a TST_Indication into "root/nvt".
 *   TST_Forms        instances "full" and "empty" carrying every form of value
 *                    a provider hands over (see g_forms): "full" with values,
 *                    "empty" with a null of each type. Methods ReturnChars,
 *                    TryElements and FieldsByAddress (TestProvider).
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
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* ---- state ------------------------------------------------------------------ */

typedef struct {
  /* Compared byte for byte in factory, unlike class and method names, which go through sameName. */
  const char* name;
  const char* assocClass; /* the association this provider serves */
  /* Set by the factory call that builds the record. The MI functions receive just their mi
     pointer, so they reach the broker through hdl and this field. */
  const CMPIBroker* broker;
  /* Cleared by the last cleanup, so the next factory call builds the record again and takes the
     broker it is given. */
  int built;
  /* Counts each factory call for this name, so creating all four MIs gives 4 while objects stays
     at 1. */
  unsigned factoryCalls;
  unsigned objects;          /* provider records built */
  unsigned associationCalls; /* association MI calls, of any kind */
  /* One up per factory call, one down per cleanup. At zero the record counts as unloaded, and when
     both records are at zero the shared state is reset. */
  unsigned liveMIs;
  /* The MIs are part of the record, so the factories hand out pointers into static storage:
     nothing is allocated or freed, and a repeated factory call returns the same address. */
  CMPIInstanceMI instanceMI;
  CMPIAssociationMI associationMI;
  CMPIMethodMI methodMI;
  CMPIIndicationMI indicationMI;
} Provider;

typedef struct {
  const char* name;
  CMPIUint16 size;
  CMPIBoolean enabled;
  const char* tags[2];
  /* Number of valid entries in tags. Zero, as in beta, gives an empty array and not a null. */
  unsigned tagCount;
  const char* created;
  const char* description; /* NULL prints as NULL */
} Widget;

/* Guards the widgets, the counters and the provider records. It is not recursive, so code that
   holds it must not call anything that takes it; up-calls such as CBDeliverIndication are
   therefore made without it. */
static pthread_mutex_t g_lock = PTHREAD_MUTEX_INITIALIZER;
/* Held by CallHelper across its invokeMethod up-call. */
static pthread_mutex_t g_callLock = PTHREAD_MUTEX_INITIALIZER;

/* Zeroed until resetState first runs inside factory; the strcmp in findWidget needs non-null names
   and so depends on that. */
static Widget g_widgets[2];
static unsigned g_workCalls;
static CMPIBoolean g_indicationsEnabled;
static CMPIBoolean g_filterActive;
static unsigned g_lastDeliveryRc;
/* A copy of the text, because the status message belongs to the broker and nothing of it is kept
   past the call. */
static char g_lastDeliveryMessage[256];
static unsigned g_rejectedCalls;

/* Puts the shared state back to its starting values: both widgets are copied whole from the
   constants, so an Enabled changed by instModify is undone. factory and cleanupMI call it with
   g_lock held and with no live MI left under either name. */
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

/* The order matters: getCounters and methInvoke take index 1 to be the helper. Fields without an
   initializer are zero, so built starts at 0 and the first factory call fills in the rest. */
static Provider g_providers[2] = {{.name = "TestProvider", .assocClass = "TST_WidgetLink"},
                                  {.name = "TestHelperProvider", .assocClass = "TST_WidgetOwner"}};

/* ---- small helpers ------------------------------------------------------------ */

static int sameName(const char* a, const char* b) {
  /* A null equals nothing, not even another null, so a missing name cannot match by accident. */
  if (!a || !b) return 0;
  for (; *a && *b; ++a, ++b) {
    char x = *a, y = *b;
    /* Folds ASCII letters by hand, so the result does not depend on the locale. */
    if (x >= 'A' && x <= 'Z') x = (char)(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = (char)(y - 'A' + 'a');
    if (x != y) return 0;
  }
  /* The loop stops at the end of the shorter name; both must end there. TST_Widget against
     TST_WidgetLink compares the NUL with L and gives 0. */
  return *a == *b;
}

static Provider* providerOf(void* hdl) {
  return (Provider*)hdl;
}

/* The characters of a string value; NULL when it is null, missing or no string. */
static const char* text(CMPIData d) {
  /* The state is checked before the value, and the type before the union member: an argument of
     type uint32 would otherwise have its number read as a string pointer. */
  if (CMIsNullValue(d) || (d.state & CMPI_notFound)) return NULL;
  if (d.type != CMPI_string || !d.value.string) return NULL;
  return CMGetCharsPtr(d.value.string, NULL);
}

static const char* className(const CMPIObjectPath* op) {
  /* An empty text instead of null lets callers pass the result straight to sameName or a format
     string; it matches no class and ends in their error branch. */
  CMPIString* s = CMGetClassName(op, NULL);
  return s ? CMGetCharsPtr(s, NULL) : "";
}

static const char* nameSpace(const CMPIObjectPath* op) {
  CMPIString* s = CMGetNameSpace(op, NULL);
  return s ? CMGetCharsPtr(s, NULL) : "";
}

static const char* keyText(const CMPIObjectPath* op, const char* key) {
  /* Null for a missing key as well as for one that is not a string, so callers treat both alike. */
  return text(CMGetKey(op, key, NULL));
}

static CMPIStatus returnUint32(const CMPIResult* rslt, CMPIUint32 value) {
  /* Numbers are handed over by address, here that of the parameter. CMReturn is a macro that holds
     the return statement itself. */
  CMReturnData(rslt, &value, CMPI_uint32);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

/* ---- objects ------------------------------------------------------------------ */

static CMPIObjectPath* namedPath(const CMPIBroker* mb, const char* ns, const char* cls,
                                 const char* name) {
  CMPIObjectPath* op = CMNewObjectPath(mb, ns, cls, NULL);
  CMAddKey(op, "Name", name, CMPI_chars);
  return op;
}

static CMPIInstance* namedInstance(const CMPIBroker* mb, const char* ns, const char* cls,
                                   const char* name) {
  CMPIInstance* ci = CMNewInstance(mb, namedPath(mb, ns, cls, name), NULL);
  /* The key is set a second time as a property, because a new instance does not make properties of
     its path's keys. */
  CMSetProperty(ci, "Name", name, CMPI_chars);
  return ci;
}

/* A string array of `count` texts, each element a broker string. */
static CMPIArray* stringArray(const CMPIBroker* mb, const char* const* texts, unsigned count) {
  /* A count of 0 is allowed and gives an empty array, as for the tags of beta or an enumeration
     without results. */
  CMPIArray* ar = CMNewArray(mb, count, CMPI_string, NULL);
  unsigned i;
  for (i = 0; i < count; ++i) {
    CMPIString* s = CMNewString(mb, texts[i], NULL);
    CMSetArrayElementAt(ar, i, &s, CMPI_string);
  }
  return ar;
}

static const Widget* findWidget(const char* name) {
  unsigned i;
  /* A null name skips the loop and gives NULL. The result points into g_widgets, so g_lock has to
     be held for as long as it is read or written. */
  for (i = 0; name && i < 2; ++i) {
    if (strcmp(g_widgets[i].name, name) == 0) return &g_widgets[i];
  }
  return NULL;
}

/* Called with g_lock held. */
static CMPIInstance* widgetInstance(const CMPIBroker* mb, const char* ns, const Widget* w) {
  CMPIInstance* ci = namedInstance(mb, ns, "TST_Widget", w->name);
  CMPIArray* tags = stringArray(mb, w->tags, w->tagCount);
  CMPIDateTime* created = CMNewDateTimeFromChars(mb, w->created, NULL);
  CMPIUint16 size = w->size;
  CMPIBoolean enabled = w->enabled;
  CMSetProperty(ci, "Size", &size, CMPI_uint16);
  CMSetProperty(ci, "Enabled", &enabled, CMPI_boolean);
  CMSetProperty(ci, "Tags", &tags, CMPI_stringA);
  CMSetProperty(ci, "Created", &created, CMPI_dateTime);
  /* For alpha the description is NULL, which makes a null string property; the type still has to
     be given. */
  CMSetProperty(ci, "Description", w->description, CMPI_chars);
  return ci;
}

/* The periodic work each namespace describes; unknown namespaces use the first. */
typedef struct {
  const char* ns;
  const char* name;
  CMPIUint16 interval;
  CMPIUint16 stagger;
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
  CMPIInstance* ci = namedInstance(mb, ns, "TST_AutoStart", w->name);
  CMPIValue interval;
  CMPIUint16 stagger = w->stagger;
  /* The union member written has to be the one the type names: a value stored as uint16 and read
     as uint32 would take in two bytes that were not set. */
  if (w->intervalType == CMPI_uint32) {
    interval.uint32 = w->interval;
  } else {
    interval.uint16 = w->interval;
  }
  CMSetProperty(ci, "ProviderName", "TestProvider", CMPI_chars);
  CMSetProperty(ci, "WorkerMethodNameSpace", "root/test", CMPI_chars);
  CMSetProperty(ci, "WorkerPollInterval", &interval, w->intervalType);
  CMSetProperty(ci, "WorkerPollIntervalStagger", &stagger, CMPI_uint16);
  return ci;
}

/* One association: its class, its two roles and the paths at each end. */
typedef struct {
  const char* cls;
  /* Index i of role, endClass and endName describes one end, so 1 - i is the opposite end. endOf
     and traverse depend on this pairing. */
  const char* role[2];
  const char* endClass[2];
  const char* endName[2];
} Association;

static const Association g_associations[2] = {
    {"TST_WidgetLink", {"Left", "Right"}, {"TST_Widget", "TST_Widget"}, {"alpha", "beta"}},
    {"TST_WidgetOwner", {"Widget", "Owner"}, {"TST_Widget", "TST_Helper"}, {"alpha", "helper"}}};

static const Association* associationOf(const char* cls) {
  /* NULL for an unknown class. traverse uses the result unchecked, which holds because both
     assocClass values in g_providers are in the table. */
  return sameName(cls, g_associations[0].cls)   ? &g_associations[0]
         : sameName(cls, g_associations[1].cls) ? &g_associations[1]
                                                : NULL;
}

static CMPIObjectPath* associationPath(const CMPIBroker* mb, const char* ns, const Association* a) {
  CMPIObjectPath* op = CMNewObjectPath(mb, ns, a->cls, NULL);
  int i;
  for (i = 0; i < 2; ++i) {
    CMPIObjectPath* end = namedPath(mb, ns, a->endClass[i], a->endName[i]);
    CMAddKey(op, a->role[i], &end, CMPI_ref);
  }
  return op;
}

static CMPIInstance* associationInstance(const CMPIBroker* mb, const char* ns,
                                         const Association* a) {
  CMPIInstance* ci = CMNewInstance(mb, associationPath(mb, ns, a), NULL);
  int i;
  for (i = 0; i < 2; ++i) {
    CMPIObjectPath* end = namedPath(mb, ns, a->endClass[i], a->endName[i]);
    CMSetProperty(ci, a->role[i], &end, CMPI_ref);
  }
  return ci;
}

/* ---- TST_Forms: each form of value a provider hands over --------------------------- */

/* The properties of TST_Forms besides its key Name, each with the type the
 * provider hands its value over as (CMPI_chars and CMPI_charsptr for string
 * properties). "empty" sets each to NULL of that type. */
typedef struct {
  /* setFullForms sets the same names in the same order by hand. A property added here has to be
     added there too, or full and empty differ in shape. */
  const char* name;
  CMPIType type;
} Form;

static const Form g_forms[] = {{"Chars", CMPI_chars},       {"BrokerString", CMPI_string},
                               {"CharsPtr", CMPI_charsptr}, {"EmptyChars", CMPI_chars},
                               {"Strings", CMPI_stringA},   {"Flag", CMPI_boolean},
                               {"Letter", CMPI_char16},     {"U8", CMPI_uint8},
                               {"U16", CMPI_uint16},        {"U32", CMPI_uint32},
                               {"U64", CMPI_uint64},        {"S8", CMPI_sint8},
                               {"S16", CMPI_sint16},        {"S32", CMPI_sint32},
                               {"S64", CMPI_sint64},        {"R32", CMPI_real32},
                               {"R64", CMPI_real64},        {"Moment", CMPI_dateTime},
                               {"Widget", CMPI_ref}};

static const char* const g_formNames[] = {"full", "empty"};
/* The last text is split before its e because a hex escape takes in every hex digit that follows:
   \x9fe would be one escape, too large for a char. The bytes before the split are UTF-8. */
static const char* const g_formStrings[] = {"first", "",
                                            "with \"quotes\" and \\ and gr\xc3\xbc\xc3\x9f"
                                            "e"};

static void setFullForms(const CMPIBroker* mb, const char* ns, const CMPIInstance* ci) {
  /* Has to stay valid until CMSetProperty has been called with charsPtr, which carries just this
     address and a length. */
  const char* byPointer = "handed over by pointer";
  CMPIString* string = CMNewString(mb, "made by the broker", NULL);
  CMPIValue charsPtr;
  CMPIArray* strings =
      stringArray(mb, g_formStrings, sizeof g_formStrings / sizeof g_formStrings[0]);
  CMPIBoolean flag = 1;
  CMPIChar16 letter = 'A';
  /* The integers sit at the ends of their ranges, the maximum for unsigned and the minimum for
     signed types, so a wrong width or sign shows in the printed value. */
  CMPIUint8 u8 = UINT8_MAX;
  CMPIUint16 u16 = UINT16_MAX;
  CMPIUint32 u32 = UINT32_MAX;
  CMPIUint64 u64 = UINT64_MAX;
  CMPISint8 s8 = INT8_MIN;
  CMPISint16 s16 = INT16_MIN;
  CMPISint32 s32 = INT32_MIN;
  CMPISint64 s64 = INT64_MIN;
  /* 0.25 is exact in binary and prints without rounding; -2.5e-300 is far too small in size for a
     real32, so a detour through that type would turn it into zero. */
  CMPIReal32 r32 = 0.25f;
  CMPIReal64 r64 = -2.5e-300;
  CMPIDateTime* moment = CMNewDateTimeFromChars(mb, "20240229235959.123456-090", NULL);
  CMPIObjectPath* widget = namedPath(mb, ns, "TST_Widget", "alpha");
  charsPtr.dataPtr.ptr = (void*)byPointer;
  /* The length leaves out the closing NUL: 22 for this text. */
  charsPtr.dataPtr.length = (CMPICount)strlen(byPointer);
  CMSetProperty(ci, "Chars", "plain \"chars\"\n", CMPI_chars);
  CMSetProperty(ci, "BrokerString", &string, CMPI_string);
  CMSetProperty(ci, "CharsPtr", &charsPtr, CMPI_charsptr);
  CMSetProperty(ci, "EmptyChars", "", CMPI_chars);
  CMSetProperty(ci, "Strings", &strings, CMPI_stringA);
  CMSetProperty(ci, "Flag", &flag, CMPI_boolean);
  CMSetProperty(ci, "Letter", &letter, CMPI_char16);
  CMSetProperty(ci, "U8", &u8, CMPI_uint8);
  CMSetProperty(ci, "U16", &u16, CMPI_uint16);
  CMSetProperty(ci, "U32", &u32, CMPI_uint32);
  CMSetProperty(ci, "U64", &u64, CMPI_uint64);
  CMSetProperty(ci, "S8", &s8, CMPI_sint8);
  CMSetProperty(ci, "S16", &s16, CMPI_sint16);
  CMSetProperty(ci, "S32", &s32, CMPI_sint32);
  CMSetProperty(ci, "S64", &s64, CMPI_sint64);
  CMSetProperty(ci, "R32", &r32, CMPI_real32);
  CMSetProperty(ci, "R64", &r64, CMPI_real64);
  CMSetProperty(ci, "Moment", &moment, CMPI_dateTime);
  CMSetProperty(ci, "Widget", &widget, CMPI_ref);
}

static CMPIInstance* formsInstance(const CMPIBroker* mb, const char* ns, const char* name) {
  CMPIInstance* ci = namedInstance(mb, ns, "TST_Forms", name);
  unsigned i;
  if (strcmp(name, "full") == 0) {
    setFullForms(mb, ns, ci);
  } else {
    for (i = 0; i < sizeof g_forms / sizeof g_forms[0]; ++i) {
      CMSetProperty(ci, g_forms[i].name, NULL, g_forms[i].type);
    }
  }
  return ci;
}

static const char* findFormsName(const char* name) {
  unsigned i;
  for (i = 0; name && i < 2; ++i) {
    if (strcmp(g_formNames[i], name) == 0) return g_formNames[i];
  }
  return NULL;
}

/* The in-arg Text (default "returned chars") comes back as CMPI_chars: as the
 * return value, as out-args Copy (chars), Pointer (charsptr), Words (a string
 * array holding it twice), ContextEntry (read back from a context entry added
 * as chars), and Missing is a null CMPI_chars. */
static CMPIStatus returnChars(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIArgs* in,
                              const CMPIArgs* out, const CMPIResult* rslt) {
  const char* given = text(CMGetArg(in, "Text", NULL));
  /* text gives NULL for a missing, null or non-string argument, so each of these falls back to the
     default. */
  const char* chars = given ? given : "returned chars";
  const char* words[2];
  CMPIArray* ar;
  CMPIValue pointer;
  CMPIData entry;
  words[0] = chars;
  words[1] = chars;
  ar = stringArray(mb, words, 2);
  pointer.dataPtr.ptr = (void*)chars;
  pointer.dataPtr.length = (CMPICount)strlen(chars);
  CMAddArg(out, "Copy", chars, CMPI_chars);
  CMAddArg(out, "Pointer", &pointer, CMPI_charsptr);
  CMAddArg(out, "Words", &ar, CMPI_stringA);
  CMAddArg(out, "Missing", NULL, CMPI_chars);
  CMAddContextEntry(ctx, "TST_Note", chars, CMPI_chars);
  /* Read back rather than reused, so ContextEntry shows the type and text the context gives for an
     entry added as chars. */
  entry = CMGetContextEntry(ctx, "TST_Note", NULL);
  /* A null entry is passed on as NULL, with its type, instead of the address of a value that was
     not set. */
  CMAddArg(out, "ContextEntry", CMIsNullValue(entry) ? NULL : &entry.value, entry.type);
  CMReturnData(rslt, chars, CMPI_chars);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

/* Sets elements of other types into typed arrays and reports each status as a
 * uint32 out-arg: StringRC (a broker string into a string array), CharsRC
 * (CMPI_chars into it), NullRC (CMPI_null into it), WidthRC (a uint32 into a
 * uint16 array); Elements is the string array afterwards. Returns CharsRC. */
static CMPIStatus tryElements(const CMPIBroker* mb, const CMPIArgs* out, const CMPIResult* rslt) {
  CMPIArray* strings = CMNewArray(mb, 3, CMPI_string, NULL);
  CMPIArray* widths = CMNewArray(mb, 1, CMPI_uint16, NULL);
  CMPIString* s = CMNewString(mb, "made by the broker", NULL);
  CMPIUint32 wide = 7;
  /* The statuses are collected, not acted upon: a refused element must not keep the later ones
     from being tried. */
  CMPIUint32 stringRc = CMSetArrayElementAt(strings, 0, &s, CMPI_string).rc;
  CMPIUint32 charsRc = CMSetArrayElementAt(strings, 1, "plain chars", CMPI_chars).rc;
  CMPIUint32 nullRc = CMSetArrayElementAt(strings, 2, NULL, CMPI_null).rc;
  CMPIUint32 widthRc = CMSetArrayElementAt(widths, 0, &wide, CMPI_uint32).rc;
  CMAddArg(out, "StringRC", &stringRc, CMPI_uint32);
  CMAddArg(out, "CharsRC", &charsRc, CMPI_uint32);
  CMAddArg(out, "NullRC", &nullRc, CMPI_uint32);
  CMAddArg(out, "WidthRC", &widthRc, CMPI_uint32);
  CMAddArg(out, "Elements", &strings, CMPI_stringA);
  return returnUint32(rslt, charsRc);
}

/* Numbers handed over by the address of a struct member, as providers hand over
 * their own records: aligned for the member's type only, not for a CMPIValue.
 * Out-args U8, U16, U32; returns U32. */
typedef struct {
  /* With the usual layout u8 is at offset 0, u16 at 2 and u32 at 4, so the address of u16 cannot
     be a multiple of 4, let alone of the 8 a CMPIValue wants. A receiver has to read just as many
     bytes as the type names. */
  CMPIUint8 u8;
  CMPIUint16 u16;
  CMPIUint32 u32;
} Fields;

static const Fields g_fields = {UINT8_MAX, UINT16_MAX, UINT32_MAX};

static CMPIStatus fieldsByAddress(const CMPIArgs* out, const CMPIResult* rslt) {
  CMAddArg(out, "U8", &g_fields.u8, CMPI_uint8);
  CMAddArg(out, "U16", &g_fields.u16, CMPI_uint16);
  CMAddArg(out, "U32", &g_fields.u32, CMPI_uint32);
  CMReturnData(rslt, &g_fields.u32, CMPI_uint32);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

/* ---- instance MI ------------------------------------------------------------------ */

static CMPIStatus instCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean terminating);

static void returnNamed(const CMPIResult* rslt, int names, const CMPIBroker* mb, const char* ns,
                        const char* cls, const char* name, CMPIInstance* inst) {
  /* inst is not looked at when names are wanted, so callers pass NULL then and save building it. */
  if (names) {
    CMReturnObjectPath(rslt, namedPath(mb, ns, cls, name));
  } else {
    CMReturnInstance(rslt, inst);
  }
}

static CMPIStatus enumerate(Provider* p, const CMPIResult* rslt, const CMPIObjectPath* op,
                            int names) {
  const CMPIBroker* mb = p->broker;
  const char* cls = className(op);
  const char* ns = nameSpace(op);
  unsigned i;
  if (sameName(cls, "TST_Widget")) {
    /* Held over the whole loop so that both widgets come from the same state; widgetInstance needs
       it held as well. */
    pthread_mutex_lock(&g_lock);
    for (i = 0; i < 2; ++i) {
      const Widget* w = &g_widgets[i];
      returnNamed(rslt, names, mb, ns, "TST_Widget", w->name,
                  names ? NULL : widgetInstance(mb, ns, w));
    }
    pthread_mutex_unlock(&g_lock);
  } else if (sameName(cls, "TST_WidgetLink")) {
    if (names) {
      CMReturnObjectPath(rslt, associationPath(mb, ns, &g_associations[0]));
    } else {
      CMReturnInstance(rslt, associationInstance(mb, ns, &g_associations[0]));
    }
  } else if (sameName(cls, "TST_AutoStart")) {
    returnNamed(rslt, names, mb, ns, "TST_AutoStart", workerOf(ns)->name,
                names ? NULL : autoStartInstance(mb, ns));
  } else if (sameName(cls, "TST_Forms")) {
    for (i = 0; i < 2; ++i) {
      returnNamed(rslt, names, mb, ns, "TST_Forms", g_formNames[i],
                  names ? NULL : formsInstance(mb, ns, g_formNames[i]));
    }
  } else if (sameName(cls, "TST_Helper")) {
    returnNamed(rslt, names, mb, ns, "TST_Helper", "helper",
                names ? NULL : namedInstance(mb, ns, "TST_Helper", "helper"));
  } else {
    /* The macro returns from enumerate, so CMReturnDone below is not reached for an unknown class;
       the class name is the message. */
    CMReturnWithChars(mb, CMPI_RC_ERR_INVALID_CLASS, cls);
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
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

/* The instance `op` names, or NULL. */
static CMPIInstance* findInstance(const CMPIBroker* mb, const CMPIObjectPath* op) {
  const char* cls = className(op);
  const char* ns = nameSpace(op);
  const char* name = keyText(op, "Name");
  CMPIInstance* found = NULL;
  /* Without a string key Name there is nothing to look for; the strcmp calls below also need it to
     be non-null. */
  if (!name) return NULL;
  if (sameName(cls, "TST_Widget")) {
    const Widget* w;
    pthread_mutex_lock(&g_lock);
    w = findWidget(name);
    /* Built while the lock is held, because w points into g_widgets. */
    if (w) found = widgetInstance(mb, ns, w);
    pthread_mutex_unlock(&g_lock);
  } else if (sameName(cls, "TST_AutoStart") && strcmp(name, workerOf(ns)->name) == 0) {
    /* The name depends on the namespace: fast is found in root/fast but not in root/test, where
       the worker is called worker. */
    found = autoStartInstance(mb, ns);
  } else if (sameName(cls, "TST_Forms") && findFormsName(name)) {
    found = formsInstance(mb, ns, findFormsName(name));
  } else if (sameName(cls, "TST_Helper") && strcmp(name, "helper") == 0) {
    found = namedInstance(mb, ns, "TST_Helper", "helper");
  }
  return found;
}

static CMPIStatus instGet(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const char** properties) {
  const CMPIBroker* mb = providerOf(mi->hdl)->broker;
  CMPIInstance* found = findInstance(mb, op);
  const char* name = keyText(op, "Name");
  char msg[160];
  (void)ctx;
  (void)properties;
  if (found) {
    CMReturnInstance(rslt, found);
    CMReturnDone(rslt);
    CMReturn(CMPI_RC_OK);
  }
  /* snprintf cuts a long name to fit and still ends it with a NUL. For TST_Widget and x the
     message is "no TST_Widget named x". */
  snprintf(msg, sizeof msg, "no %s named %s", className(op), name ? name : "(none)");
  CMReturnWithChars(mb, CMPI_RC_ERR_NOT_FOUND, msg);
}

static CMPIStatus instCreate(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op, const CMPIInstance* inst) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)inst;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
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
    CMReturnWithChars(mb, CMPI_RC_ERR_NOT_SUPPORTED, className(op));
  /* properties ends with a null entry; a null list means no restriction and skips the loop. A
     single name other than Enabled refuses the whole request before anything is changed. */
  for (p = properties; p && *p; ++p) {
    if (!sameName(*p, "Enabled")) {
      snprintf(msg, sizeof msg, "property %s cannot be modified", *p);
      CMReturnWithChars(mb, CMPI_RC_ERR_INVALID_PARAMETER, msg);
    }
  }
  enabled = CMGetProperty(inst, "Enabled", NULL);
  if (enabled.type != CMPI_boolean || CMIsNullValue(enabled) || (enabled.state & CMPI_notFound)) {
    CMReturnWithChars(mb, CMPI_RC_ERR_INVALID_PARAMETER, "Enabled must be a boolean");
  }
  pthread_mutex_lock(&g_lock);
  /* findWidget returns a const pointer, but g_widgets itself is not const, so the cast allows the
     write below. A null name gives NULL here. */
  w = (Widget*)findWidget(name);
  if (w) w->enabled = enabled.value.boolean;
  pthread_mutex_unlock(&g_lock);
  /* Tested after the unlock, because CMReturnWithChars returns from the function and would leave
     g_lock held. The pointer is compared, not followed. */
  if (!w) {
    snprintf(msg, sizeof msg, "no TST_Widget named %s", name ? name : "(none)");
    CMReturnWithChars(mb, CMPI_RC_ERR_NOT_FOUND, msg);
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus instDelete(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

static CMPIStatus instQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                            const CMPIObjectPath* op, const char* query, const char* lang) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)query;
  (void)lang;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

/* ---- association MI ------------------------------------------------------------------ */

/* Which end of `a` the path `op` is (0 or 1), or -1. */
static int endOf(const Association* a, const CMPIObjectPath* op) {
  const char* cls = className(op);
  const char* name = keyText(op, "Name");
  int i;
  /* Class without regard to case, name exactly. For TST_WidgetLink alpha gives 0 and beta 1; for
     TST_WidgetOwner beta gives -1, as its widget end is alpha. */
  for (i = 0; i < 2; ++i) {
    if (sameName(cls, a->endClass[i]) && name && strcmp(name, a->endName[i]) == 0) return i;
  }
  return -1;
}

typedef enum { ASSOCIATORS, ASSOCIATOR_NAMES, REFERENCES, REFERENCE_NAMES } AssocOp;

static CMPIStatus traverse(CMPIAssociationMI* mi, const CMPIResult* rslt, const CMPIObjectPath* op,
                           AssocOp what, const char* assocClass, const char* resultClass,
                           const char* role, const char* resultRole) {
  /* One function serves all four association calls. It finds the end that op names, drops the
     match if a given filter disagrees, and returns the far end or the association. A null filter
     restricts nothing; no match is an empty result with CMPI_RC_OK, not an error. */
  Provider* p = providerOf(mi->hdl);
  const CMPIBroker* mb = p->broker;
  const Association* a = associationOf(p->assocClass);
  /* Locked for the counter alone, as the ASSOCIATORS case takes the same lock again further down. */
  pthread_mutex_lock(&g_lock);
  ++p->associationCalls;
  pthread_mutex_unlock(&g_lock);
  const char* ns = nameSpace(op);
  int from = endOf(a, op);
  int match = from >= 0;
  /* match has to be tested first in each filter: with from at -1 the role lookups would index
     outside their arrays. */
  if (match && assocClass && !sameName(assocClass, a->cls)) match = 0;
  if (match && role && !sameName(role, a->role[from])) match = 0;
  /* role names the end op stands at, resultRole the opposite one. For alpha in TST_WidgetLink from
     is 0, so role must be Left and resultRole Right. */
  if (match && resultRole && !sameName(resultRole, a->role[1 - from])) match = 0;
  if (match && resultClass) {
    /* For references the result class is the association; otherwise the far end. */
    const char* want =
        (what == REFERENCES || what == REFERENCE_NAMES) ? a->cls : a->endClass[1 - from];
    /* From alpha over TST_WidgetLink, resultClass TST_WidgetLink passes for references and fails
       for associators, which want TST_Widget. */
    if (!sameName(resultClass, want)) match = 0;
  }
  if (match) {
    int to = 1 - from;
    switch (what) {
      case ASSOCIATORS:
        if (sameName(a->endClass[to], "TST_Widget")) {
          pthread_mutex_lock(&g_lock);
          /* findWidget cannot miss here: the widget names in g_associations are those that
             resetState puts into g_widgets. */
          CMReturnInstance(rslt, widgetInstance(mb, ns, findWidget(a->endName[to])));
          pthread_mutex_unlock(&g_lock);
        } else {
          CMReturnInstance(rslt, namedInstance(mb, ns, a->endClass[to], a->endName[to]));
        }
        break;
      case ASSOCIATOR_NAMES:
        CMReturnObjectPath(rslt, namedPath(mb, ns, a->endClass[to], a->endName[to]));
        break;
      case REFERENCES:
        CMReturnInstance(rslt, associationInstance(mb, ns, a));
        break;
      case REFERENCE_NAMES:
        CMReturnObjectPath(rslt, associationPath(mb, ns, a));
        break;
    }
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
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
  /* References have no association class or result role to filter by, so both are NULL and
     traverse skips those checks. */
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
  CMPIUint32 count;
  CMPIBoolean enabled;
  CMPIUint32 result = 0;
  /* Count and flag are taken under one lock, so concurrent calls get different numbers. The lock
     is released before the delivery, because a receiver may call back into this provider. */
  pthread_mutex_lock(&g_lock);
  count = ++g_workCalls;
  enabled = g_indicationsEnabled;
  pthread_mutex_unlock(&g_lock);
  if (enabled) {
    CMPIObjectPath* op = CMNewObjectPath(mb, "root/nvt", "TST_Indication", NULL);
    CMPIInstance* ind = CMNewInstance(mb, op, NULL);
    /* The prefix work-, up to ten digits and the NUL take 16 bytes, so the text fits. */
    char id[32];
    CMPIStatus st;
    snprintf(id, sizeof id, "work-%u", (unsigned)count);
    CMSetProperty(ind, "IndicationIdentifier", id, CMPI_chars);
    CMSetProperty(ind, "Source", "PerformWork", CMPI_chars);
    CMSetProperty(ind, "WorkCount", &count, CMPI_uint32);
    st = CBDeliverIndication(mb, ctx, "root/nvt", ind);
    /* Both values are written under one lock, so getCounters cannot see a code from one delivery
       with the message of another. Without a delivery they keep their former values. */
    pthread_mutex_lock(&g_lock);
    g_lastDeliveryRc = (unsigned)st.rc;
    snprintf(g_lastDeliveryMessage, sizeof g_lastDeliveryMessage, "%s",
             st.msg ? CMGetCharsPtr(st.msg, NULL) : "");
    pthread_mutex_unlock(&g_lock);
    /* A failed delivery becomes the method's return value, for example 2 for
       CMPI_RC_ERR_ACCESS_DENIED; the call's own status stays CMPI_RC_OK. */
    result = (CMPIUint32)st.rc;
  }
  return returnUint32(rslt, result);
}

/* The parameters of Echo, one of each type (see testprovider.mof). */
static const char* const g_echoParameters[] = {"S",   "B",   "U8",  "U16", "U32", "U64", "S8",
                                               "S16", "S32", "S64", "F",   "D",   "T",   "R"};

static int isEchoParameter(const char* name) {
  unsigned i;
  for (i = 0; i < sizeof g_echoParameters / sizeof g_echoParameters[0]; ++i) {
    if (sameName(name, g_echoParameters[i])) return 1;
  }
  return 0;
}

/* Hands each in-arg that is a parameter of Echo back as it came, in order;
 * returns how many. */
static CMPIStatus echo(const CMPIArgs* in, const CMPIArgs* out, const CMPIResult* rslt) {
  CMPICount n = CMGetArgCount(in, NULL);
  CMPICount i;
  CMPIUint32 echoed = 0;
  for (i = 0; i < n; ++i) {
    CMPIString* name = NULL;
    CMPIData d = CMGetArgAt(in, i, &name, NULL);
    const char* argName = CMGetCharsPtr(name, NULL);
    if (!isEchoParameter(argName)) continue;
    /* Name and type are handed back as the caller gave them, and a null goes out as NULL of the
       same type. */
    CMAddArg(out, argName, CMIsNullValue(d) ? NULL : &d.value, d.type);
    ++echoed;
  }
  return returnUint32(rslt, echoed);
}

static void addUint32Arg(const CMPIArgs* out, const char* name, CMPIUint32 value) {
  /* The parameter gives the number an address, which lets callers pass literals and struct fields
     of type unsigned. */
  CMAddArg(out, name, &value, CMPI_uint32);
}

static void addBooleanArg(const CMPIArgs* out, const char* name, CMPIBoolean value) {
  CMAddArg(out, name, &value, CMPI_boolean);
}

static CMPIStatus getCounters(Provider* p, const CMPIArgs* out, const CMPIResult* rslt) {
  /* One lock over all of them makes the counters a consistent set. methInvoke comes here for
     TestProvider alone, so p is g_providers[0] and the helper's figures are read from index 1. */
  pthread_mutex_lock(&g_lock);
  addUint32Arg(out, "FactoryCalls", p->factoryCalls);
  addUint32Arg(out, "ProviderObjects", p->objects);
  addUint32Arg(out, "HelperFactoryCalls", g_providers[1].factoryCalls);
  addUint32Arg(out, "WorkCalls", g_workCalls);
  addBooleanArg(out, "IndicationsEnabled", g_indicationsEnabled);
  addBooleanArg(out, "FilterActive", g_filterActive);
  addUint32Arg(out, "LastDeliveryRC", g_lastDeliveryRc);
  CMAddArg(out, "LastDeliveryMessage", g_lastDeliveryMessage, CMPI_chars);
  addUint32Arg(out, "RejectedCalls", g_rejectedCalls);
  addUint32Arg(out, "AssociationCalls", p->associationCalls);
  addUint32Arg(out, "HelperAssociationCalls", g_providers[1].associationCalls);
  pthread_mutex_unlock(&g_lock);
  return returnUint32(rslt, 0);
}

/* Up-calls enumerateInstances (default root/cimv2:HVX_HypervisorSoftwareIdentity) and
 * returns the ElementName (else Name) of each instance in out-arg Names. */
static CMPIStatus listOwn(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIArgs* in,
                          const CMPIArgs* out, const CMPIResult* rslt) {
  /* An enum constant, because in C a const int would make names a variable-length array. */
  enum { MAX_NAMES = 16 };
  const char* ns = text(CMGetArg(in, "Namespace", NULL));
  const char* cls = text(CMGetArg(in, "ClassName", NULL));
  CMPIObjectPath* op = CMNewObjectPath(mb, ns ? ns : "root/cimv2",
                                       cls ? cls : "HVX_HypervisorSoftwareIdentity", NULL);
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIEnumeration* en = CBEnumInstances(mb, ctx, op, NULL, &rc);
  const char* names[MAX_NAMES];
  unsigned count = 0;
  CMPIArray* ar;
  /* Success without an enumeration counts as a failure too and is reported as CMPI_RC_ERR_FAILED. */
  if (rc.rc != CMPI_RC_OK || !en) {
    char msg[200];
    snprintf(msg, sizeof msg, "enumeration failed: %s", rc.msg ? CMGetCharsPtr(rc.msg, NULL) : "");
    CMReturnWithChars(mb, rc.rc != CMPI_RC_OK ? rc.rc : CMPI_RC_ERR_FAILED, msg);
  }
  /* The count is tested first, so no element is fetched that has no room; results after the
     sixteenth are left out. */
  while (count < MAX_NAMES && CMHasNext(en, NULL)) {
    CMPIData d = CMGetNext(en, NULL);
    const char* name = NULL;
    if (d.type == CMPI_instance && d.value.inst) {
      /* ElementName comes first, Name second: the hypervisor identities are listed by ElementName,
         widgets, which have none, as alpha and beta. */
      name = text(CMGetProperty(d.value.inst, "ElementName", NULL));
      if (!name) name = text(CMGetProperty(d.value.inst, "Name", NULL));
    }
    /* An element without either name still takes a place, so the returned count equals the number
       of elements read. */
    names[count++] = name ? name : "";
  }
  ar = stringArray(mb, names, count);
  CMAddArg(out, "Names", &ar, CMPI_stringA);
  return returnUint32(rslt, count);
}

/* Up-calls invokeMethod root/test:TST_Helper.Name="helper" Double(X) while holding
 * this provider's call lock; returns the helper's return value, also as Result. */
static CMPIStatus callHelper(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIArgs* in,
                             const CMPIArgs* out, const CMPIResult* rslt) {
  CMPIObjectPath* op = namedPath(mb, "root/test", "TST_Helper", "helper");
  CMPIArgs* helperOut = CMNewArgs(mb, NULL);
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIData d;
  /* This must not be g_lock: the up-call may load the helper on the way, and its factory takes
     g_lock. doubleIt takes neither lock, so the nested call cannot block on this one. */
  pthread_mutex_lock(&g_callLock);
  d = CBInvokeMethod(mb, ctx, op, "Double", in, helperOut, &rc);
  pthread_mutex_unlock(&g_callLock);
  /* Returned as it is, so the caller sees the helper's code and message, such as "X must be a
     uint32". */
  if (rc.rc != CMPI_RC_OK) return rc;
  if (d.type != CMPI_uint32) {
    CMReturnWithChars(mb, CMPI_RC_ERR_FAILED, "Double returned no uint32");
  }
  addUint32Arg(out, "Result", d.value.uint32);
  return returnUint32(rslt, d.value.uint32);
}

static CMPIStatus doubleIt(const CMPIBroker* mb, const CMPIArgs* in, const CMPIResult* rslt) {
  CMPIData x = CMGetArg(in, "X", NULL);
  /* A missing, null or differently typed X is refused, so a sint32 of 21 is too. */
  if (x.type != CMPI_uint32 || CMIsNullValue(x) || (x.state & CMPI_notFound)) {
    CMReturnWithChars(mb, CMPI_RC_ERR_INVALID_PARAMETER, "X must be a uint32");
  }
  /* Unsigned arithmetic wraps: 21 gives 42, and 2147483648 gives 0. */
  return returnUint32(rslt, x.value.uint32 * 2u);
}

/* The process environment variable named by in-arg Name, as a provider library
 * sees it: out-arg Value when it is set; returns 1 when set, else 0. */
static CMPIStatus getEnv(const CMPIBroker* mb, const CMPIArgs* in, const CMPIArgs* out,
                         const CMPIResult* rslt) {
  const char* name = text(CMGetArg(in, "Name", NULL));
  /* A null name must not reach getenv, so the lookup is conditional and the error follows below. */
  const char* value = name ? getenv(name) : NULL;
  if (!name) CMReturnWithChars(mb, CMPI_RC_ERR_INVALID_PARAMETER, "Name must be a string");
  if (value) CMAddArg(out, "Value", value, CMPI_chars);
  /* A variable set to an empty text counts as set: Value is empty and the result is 1. */
  return returnUint32(rslt, value ? 1u : 0u);
}

static CMPIStatus methInvoke(CMPIMethodMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                             const CMPIObjectPath* op, const char* method, const CMPIArgs* in,
                             CMPIArgs* out) {
  Provider* p = providerOf(mi->hdl);
  const CMPIBroker* mb = p->broker;
  const char* cls = className(op);
  /* The helper is told apart by the address of its record and knows just Double. A class or method
     without a branch here, under either name, falls through to CMPI_RC_ERR_METHOD_NOT_FOUND with
     the method name as message. */
  if (p == &g_providers[1]) {
    if (sameName(cls, "TST_Helper") && sameName(method, "Double")) return doubleIt(mb, in, rslt);
  } else if (sameName(cls, "TST_AutoStart")) {
    if (sameName(method, "PerformWork")) return performWork(mb, ctx, rslt);
  } else if (sameName(cls, "TST_Forms")) {
    if (sameName(method, "ReturnChars")) return returnChars(mb, ctx, in, out, rslt);
    if (sameName(method, "TryElements")) return tryElements(mb, out, rslt);
    if (sameName(method, "FieldsByAddress")) return fieldsByAddress(out, rslt);
  } else if (sameName(cls, "TST_Widget")) {
    if (sameName(method, "Echo")) return echo(in, out, rslt);
    if (sameName(method, "GetCounters")) return getCounters(p, out, rslt);
    if (sameName(method, "ListOwn")) return listOwn(mb, ctx, in, out, rslt);
    if (sameName(method, "CallHelper")) return callHelper(mb, ctx, in, out, rslt);
    if (sameName(method, "GetEnv")) return getEnv(mb, in, out, rslt);
  }
  CMReturnWithChars(mb, CMPI_RC_ERR_METHOD_NOT_FOUND, method);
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
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus indMustPoll(CMPIIndicationMI* mi, const CMPIContext* ctx,
                              const CMPISelectExp* filter, const char* cls,
                              const CMPIObjectPath* op) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)cls;
  (void)op;
  CMReturn(CMPI_RC_OK);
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
  CMReturn(CMPI_RC_OK);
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
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus setEnabled(CMPIBoolean enabled) {
  pthread_mutex_lock(&g_lock);
  /* Shared by both provider names. performWork reads it under the same lock, so a change takes
     effect with the next PerformWork. */
  g_indicationsEnabled = enabled;
  pthread_mutex_unlock(&g_lock);
  CMReturn(CMPI_RC_OK);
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
  /* Needs p->broker and takes no lock, so cleanupMI calls it first and outside g_lock. */
  const CMPIBroker* mb = p->broker;
  CMPIObjectPath* op = CMNewObjectPath(mb, "root/nvt", "TST_Indication", NULL);
  CMPIInstance* ind = CMNewInstance(mb, op, NULL);
  CMSetProperty(ind, "IndicationIdentifier", "cleanup", CMPI_chars);
  CMSetProperty(ind, "Source", mi, CMPI_chars);
  CMSetProperty(ind, "Provider", p->name, CMPI_chars);
  CMSetProperty(ind, "Terminating", &terminating, CMPI_boolean);
  /* Delivered whether or not indications are enabled, and a failed delivery is ignored, so cleanup
     goes on. */
  CBDeliverIndication(mb, ctx, "root/nvt", ind);
}

static CMPIStatus cleanupMI(Provider* p, const CMPIContext* ctx, const char* mi,
                            CMPIBoolean terminating) {
  int last;
  /* Comes before the lock is taken, since delivery is an up-call, and before the counts change. */
  announceCleanup(p, ctx, mi, terminating);
  pthread_mutex_lock(&g_lock);
  /* liveMIs is unsigned: one cleanup too many would wrap it to a huge number, and the record would
     not reach zero again. */
  if (p->liveMIs > 0) --p->liveMIs;
  last = p->liveMIs == 0;
  /* With four MIs made, the first three cleanups just lower the count; the fourth clears the
     record, so the next factory call starts anew. */
  if (last) {
    p->built = 0;
    p->factoryCalls = 0;
    p->objects = 0;
    /* Widgets and flags are shared by both names, so they are reset once neither has a live MI;
       while the other name is still loaded they stay. */
    if (g_providers[0].liveMIs == 0 && g_providers[1].liveMIs == 0) resetState();
  }
  pthread_mutex_unlock(&g_lock);
  CMReturn(CMPI_RC_OK);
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

/* The entries are matched by position: two versions, the MI name, cleanup, then the calls in the
   order of the CMPI struct. Swapping two of the same type, such as instEnumNames and instDelete,
   would compile and misroute calls. */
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
    /* Exact comparison: testprovider in lower case is a foreign name. */
    if (strcmp(g_providers[i].name, name) == 0) p = &g_providers[i];
  }
  pthread_mutex_lock(&g_lock);
  if (!p) {
    ++g_rejectedCalls;
  } else {
    if (!p->built) {
      /* Skipped when the other name already has live MIs, so loading the helper in the middle of a
         call keeps the widgets and the work count. */
      if (g_providers[0].liveMIs == 0 && g_providers[1].liveMIs == 0) resetState();
      p->built = 1;
      p->broker = broker; /* fixed until the last cleanup */
      ++p->objects;
      /* Each MI points back to the same record; providerOf turns hdl into it again. */
      p->instanceMI.hdl = p;
      /* The cast drops const because the MI structs hold a plain pointer to their table; nothing
         here writes through it. */
      p->instanceMI.ft = (CMPIInstanceMIFT*)&instanceFT;
      p->associationMI.hdl = p;
      p->associationMI.ft = (CMPIAssociationMIFT*)&associationFT;
      p->methodMI.hdl = p;
      p->methodMI.ft = (CMPIMethodMIFT*)&methodFT;
      p->indicationMI.hdl = p;
      p->indicationMI.ft = (CMPIIndicationMIFT*)&indicationFT;
    }
    /* Outside the built block, so each call counts and needs a cleanup of its own. */
    ++p->factoryCalls;
    ++p->liveMIs;
  }
  pthread_mutex_unlock(&g_lock);
  if (p) {
    CMSetStatus(rc, CMPI_RC_OK);
  } else {
    CMSetStatusWithChars(broker, rc, CMPI_RC_ERR_NOT_FOUND, "unknown provider name");
  }
  return p;
}

/* The object manager looks up this exported name in the library, hence C linkage. The result
   points into the static record and stays valid without being freed; a foreign name gives NULL
   with the status set by factory. */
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
