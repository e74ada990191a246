/*
 * Compile test of the CMPI headers in C99 (-Wall -Wextra -pedantic -Werror): a tiny
 * provider with instance, method, association and indication MIs written with the
 * macros of cmpimacs.h. Built twice: with the inline wrappers (default) and with
 * -DCMPI_NO_INLINE (the macro wrappers). It is compiled, never run.
 */
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>
#include <cmpios.h>

#include <string.h>

/* Builds a small provider from four groups of functions, each closed by a stub macro that ties the
   Test-prefixed functions to one factory. Instance requests go through make_path and
   make_instance, push their objects into the CMPIResult and then mark that result as done. The
   method and association functions call back through the broker for further data, while the
   indication functions share the enabled flag. Every broker call reads the file-wide _broker
   pointer, so a factory has to run before the other functions are called. */
#define CLASS_NAME "ZEL_Test"

/* The pointee is const but the pointer is not, because the factories generated by the stub macros
   store the broker here. The helpers take no broker argument and rely on this value. */
static const CMPIBroker* _broker;

/* ---- helpers ------------------------------------------------------------------ */

static CMPIObjectPath* make_path(const CMPIObjectPath* ref, const char* id, CMPIStatus* rc) {
  /* Only the namespace is taken from ref; the class of the new path is always CLASS_NAME, whatever
     class ref names. */
  CMPIString* ns = CMGetNameSpace(ref, rc);
  CMPIObjectPath* op = CMNewObjectPath(_broker, CMGetCharsPtr(ns, NULL), CLASS_NAME, rc);
  /* A failed creation stops here, before a key or host name is set on a path that does not exist.
     The broker's status stays in rc for the caller. */
  if (CMIsNullObject(op)) return NULL;
  /* With CMPI_chars the value argument is the character pointer itself, not its address, which is
     why id is passed without an ampersand. */
  CMAddKey(op, "Id", id, CMPI_chars);
  CMSetHostname(op, "localhost");
  return op;
}

static CMPIInstance* make_instance(const CMPIObjectPath* op, CMPIStatus* rc) {
  CMPIUint32 count = 42;
  CMPIBoolean flag = 1;
  CMPIValue v;
  CMPIInstance* inst = CMNewInstance(_broker, op, rc);
  CMPIArray* arr = CMNewArray(_broker, 2, CMPI_string, rc);
  CMPIDateTime* now = CMNewDateTime(_broker, rc);
  /* The binary form counts microseconds and the 0 marks a point in time, not an interval, so
     1000000 means one second after the epoch. */
  CMPIDateTime* then = CMNewDateTimeFromBinary(_broker, 1000000ULL, 0, rc);
  /* The :000 suffix makes this an interval. The first eight digits are days, so the text stands
     for exactly one day. */
  CMPIDateTime* span = CMNewDateTimeFromChars(_broker, "00000001000000.000000:000", rc);

  /* The two elements show both ways to store a string in a CMPI_string array: a plain C string
     with CMPI_chars, or a CMPIString held in a CMPIValue with CMPI_string. */
  CMSetArrayElementAt(arr, 0, "a", CMPI_chars);
  v.string = CMNewString(_broker, "b", rc);
  CMSetArrayElementAt(arr, 1, &v, CMPI_string);

  CMSetProperty(inst, "Id", "1", CMPI_chars);
  CMSetProperty(inst, "Count", &count, CMPI_uint32);
  CMSetProperty(inst, "Flag", &flag, CMPI_boolean);
  /* For types other than CMPI_chars the address of the variable is passed, even when that variable
     is already a pointer such as arr or now. */
  CMSetProperty(inst, "Names", &arr, CMPI_stringA);
  CMSetProperty(inst, "Now", &now, CMPI_dateTime);
  /* The value built from 1000000 is above zero and not an interval, so Then is set. An interval or
     a zero time would leave the property out. */
  if (CMGetBinaryFormat(then, rc) > 0 && !CMIsInterval(then, rc)) {
    CMSetProperty(inst, "Then", &then, CMPI_dateTime);
  }
  if (CMIsInterval(span, rc)) {
    CMPIString* s = CMGetStringFormat(span, rc);
    CMSetProperty(inst, "Span", CMGetCharPtr(s), CMPI_chars);
  }
  return inst;
}

/* ---- instance MI -------------------------------------------------------------- */

static CMPIStatus TestCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  /* A terminating broker gets OK, since the provider must go anyway. In the other case the answer
     asks the broker to keep the library loaded. */
  if (term) CMReturn(CMPI_RC_OK);
  CMReturn(CMPI_RC_DO_NOT_UNLOAD);
}

static CMPIStatus TestEnumInstanceNames(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                        const CMPIResult* rslt, const CMPIObjectPath* ref) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIObjectPath* op = make_path(ref, "1", &rc);
  (void)mi;
  (void)ctx;
  /* Returning before anything is put into rslt means the caller sees the error without a partial
     result. */
  if (rc.rc != CMPI_RC_OK) return rc;
  CMReturnObjectPath(rslt, op);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestEnumInstances(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                    const CMPIResult* rslt, const CMPIObjectPath* ref,
                                    const char** properties) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIData flags = CMGetContextEntry(ctx, CMPIInvocationFlags, &rc);
  CMPIInstance* inst = make_instance(make_path(ref, "1", &rc), &rc);
  (void)mi;
  /* The flags entry may be absent from the context, which shows up as a null value. That test
     comes first so the bit mask is applied only to a real number. */
  if (!CMIsNullValue(flags) && (flags.value.uint32 & CMPI_FLAG_IncludeQualifiers)) {
    CMReturnWithChars(_broker, CMPI_RC_ERR_NOT_SUPPORTED, "qualifiers");
  }
  /* A null property list means no restriction, so the filter is applied only when the caller named
     properties. */
  if (properties) {
    CMSetPropertyFilter(inst, properties, NULL);
  }
  CMReturnInstance(rslt, inst);
  CMReturnDone(rslt);
  return rc;
}

static CMPIStatus TestGetInstance(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                  const CMPIResult* rslt, const CMPIObjectPath* op,
                                  const char** properties) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIData id = CMGetKey(op, "Id", &rc);
  CMPIString* cn = CMGetClassName(op, &rc);
  (void)mi;
  (void)ctx;
  (void)properties;
  if (strcmp(CMGetCharPtr(cn), CLASS_NAME) != 0) CMReturn(CMPI_RC_ERR_INVALID_CLASS);
  /* The order of these tests matters: value.string may be read only once the key is known to be
     non-null and of type CMPI_string. An Id of "1" passes, while "2" or a numeric 1 ends in
     NOT_FOUND. */
  if (CMIsNullValue(id) || !CMIsKeyValue(id) || id.type != CMPI_string ||
      strcmp(CMGetCharsPtr(id.value.string, NULL), "1") != 0) {
    CMReturn(CMPI_RC_ERR_NOT_FOUND);
  }
  /* The caller's own path is used for the instance, since its class and key have just been
     checked; make_path is not needed. */
  CMReturnInstance(rslt, make_instance(op, &rc));
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestCreateInstance(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt, const CMPIObjectPath* op,
                                     const CMPIInstance* inst) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPICount i, n = CMGetPropertyCount(inst, &rc);
  CMPIObjectPath* path = CMGetObjectPath(inst, &rc);
  (void)mi;
  (void)ctx;
  for (i = 0; i < n; ++i) {
    CMPIString* name = NULL;
    CMPIData d = CMGetPropertyAt(inst, i, &name, &rc);
    /* value.array is meaningful only for array data, so CMIsArray guards the other two calls. The
       count test then ensures that element 0 exists before it is read. */
    if (CMIsArray(d) && CMGetArrayCount(d.value.array, &rc) > 0 &&
        CMGetArrayType(d.value.array, &rc) == CMPI_string) {
      CMPIData e = CMGetArrayElementAt(d.value.array, 0, &rc);
      (void)e;
    }
  }
  for (i = 0; i < CMGetKeyCount(op, &rc); ++i) {
    CMPIString* key = NULL;
    CMPIData d = CMGetKeyAt(op, i, &key, &rc);
    (void)d;
  }
  /* The path comes from the instance, not from op, and its namespace and class are overwritten so
     that the reply always names root/test and CLASS_NAME. */
  CMSetNameSpace(path, "root/test");
  CMSetClassName(path, CLASS_NAME);
  CMReturnObjectPath(rslt, path);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestModifyInstance(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt, const CMPIObjectPath* op,
                                     const CMPIInstance* inst, const char** properties) {
  CMPIStatus rc;
  CMPIData d = CMGetProperty(inst, "Count", &rc);
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)properties;
  /* A missing property can be reported through the status or through the state bits of the data,
     and either one is enough. The & binds tighter than ||, so the mask is evaluated first. */
  if (rc.rc == CMPI_RC_ERR_NO_SUCH_PROPERTY || d.state & CMPI_notFound) {
    CMReturnWithString(CMPI_RC_ERR_NO_SUCH_PROPERTY, CMNewString(_broker, "Count", NULL));
  }
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestDeleteInstance(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt, const CMPIObjectPath* op) {
  CMPIStatus rc;
  CMPIObjectPath* copy = CMClone(op, &rc);
  (void)mi;
  (void)ctx;
  (void)rslt;
  /* A clone belongs to its creator and must be released explicitly, unlike objects the broker
     hands out for the length of a call. Only a successful clone is released. */
  if (rc.rc == CMPI_RC_OK) CMRelease(copy);
  /* This replaces the status left by the clone call, so the reply is NOT_SUPPORTED whether or not
     cloning worked. */
  CMSetStatus(&rc, CMPI_RC_ERR_NOT_SUPPORTED);
  return rc;
}

static CMPIStatus TestExecQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                                const CMPIObjectPath* op, const char* query, const char* lang) {
  CMPIStatus rc;
  CMPIArray* projection = NULL;
  CMPISelectExp* se = CMNewSelectExp(_broker, query, lang, &projection, &rc);
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  /* A query that cannot be parsed yields INVALID_QUERY, while a valid one falls through to
     NOT_SUPPORTED, so the caller can tell the two apart. */
  if (se == NULL) {
    CMSetStatusWithChars(_broker, &rc, CMPI_RC_ERR_INVALID_QUERY, "bad query");
    return rc;
  }
  CMReturnWithChars(_broker, CMPI_RC_ERR_NOT_SUPPORTED, "execQuery");
}

/* The stub pastes the prefix Test onto fixed names such as Cleanup and EnumInstances, so renaming
   one of the functions above breaks the build here. */
CMInstanceMIStub(Test, ZEL_Test, _broker, CMNoHook)

    /* ---- method MI ---------------------------------------------------------------- */

    static CMPIStatus
    TestMethodCleanup(CMPIMethodMI* mi, const CMPIContext* ctx, CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  (void)term;
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestInvokeMethod(CMPIMethodMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                                   const CMPIObjectPath* op, const char* method, const CMPIArgs* in,
                                   CMPIArgs* out) {
  CMPIStatus rc = {CMPI_RC_OK, NULL};
  CMPIUint32 result = 0;
  CMPICount i;
  (void)mi;
  /* Names are matched exactly, including case. Both known methods leave their number in result and
     share the code after the branches. */
  if (strcmp(method, "Count") == 0) {
    CMPIEnumeration* en = CBEnumInstances(_broker, ctx, op, NULL, &rc);
    while (en && CMHasNext(en, &rc)) {
      CMPIData d = CMGetNext(en, &rc);
      /* Only data of type CMPI_instance is counted, so three enumerated instances give 3, and a
         null enumeration gives 0. */
      if (d.type == CMPI_instance) ++result;
    }
  } else if (strcmp(method, "Forward") == 0) {
    CMPIArgs* fwd = CMNewArgs(_broker, &rc);
    /* The nested call goes through the broker and writes its output arguments to fwd, keeping them
       apart from out. If Count returns 3 and the instance is found, result becomes 4. */
    CMPIData r = CBInvokeMethod(_broker, ctx, op, "Count", in, fwd, &rc);
    CMPIInstance* inst = CBGetInstance(_broker, ctx, op, NULL, &rc);
    result = r.value.uint32 + (inst ? 1u : 0u);
  } else {
    /* The default text is filled from the arguments in order: method "Foo" with two input
       arguments reads "Unknown method Foo (2)". */
    CMPIString* msg =
        CMGetMessage(_broker, "ZEL001", "Unknown method $0 ($1)", NULL,
                     CMFmtArgs2(CMFmtChars(method), CMFmtSint(CMGetArgCount(in, NULL))));
    CMReturnWithString(CMPI_RC_ERR_METHOD_NOT_FOUND, msg);
  }
  for (i = 0; i < CMGetArgCount(in, &rc); ++i) {
    CMPIString* name = NULL;
    CMPIData d = CMGetArgAt(in, i, &name, &rc);
    (void)d;
  }
  {
    CMPIData a = CMGetArg(in, "Arg", &rc);
    /* Passing the value together with its own type lets Echo return an argument of whatever type
       came in. Without Arg, no Echo is added. */
    if (!CMIsNullValue(a)) CMAddArg(out, "Echo", &a.value, a.type);
  }
  /* The number is delivered twice, as the output argument Result and as the method's return value. */
  CMAddArg(out, "Result", &result, CMPI_uint32);
  CMReturnData(rslt, &result, CMPI_uint32);
  CMReturnDone(rslt);
  return rc;
}

CMMethodMIStub(Test, ZEL_Test, _broker, CMNoHook)

    /* ---- association MI ----------------------------------------------------------- */

    static CMPIStatus
    TestAssociationCleanup(CMPIAssociationMI* mi, const CMPIContext* ctx, CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  (void)term;
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestAssociators(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                  const CMPIResult* rslt, const CMPIObjectPath* op,
                                  const char* assocClass, const char* resultClass, const char* role,
                                  const char* resultRole, const char** properties) {
  CMPIStatus rc;
  CMPIEnumeration* en =
      CBAssociators(_broker, ctx, op, assocClass, resultClass, role, resultRole, properties, &rc);
  (void)mi;
  /* The enumeration is null when the broker call fails, so it is tested before CMHasNext; the
     reply is then an empty result. */
  while (en && CMHasNext(en, NULL)) {
    CMPIData d = CMGetNext(en, NULL);
    CMReturnInstance(rslt, d.value.inst);
  }
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestAssociatorNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                      const CMPIResult* rslt, const CMPIObjectPath* op,
                                      const char* assocClass, const char* resultClass,
                                      const char* role, const char* resultRole) {
  (void)mi;
  (void)ctx;
  (void)op;
  (void)assocClass;
  (void)resultClass;
  (void)role;
  (void)resultRole;
  /* Marking the result done without adding to it reports success with no names, unlike the
     reference functions below, which answer NOT_SUPPORTED. */
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestReferences(CMPIAssociationMI* mi, const CMPIContext* ctx,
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
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

static CMPIStatus TestReferenceNames(CMPIAssociationMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt, const CMPIObjectPath* op,
                                     const char* resultClass, const char* role) {
  (void)mi;
  (void)ctx;
  (void)rslt;
  (void)op;
  (void)resultClass;
  (void)role;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

CMAssociationMIStub(Test, ZEL_Test, _broker, CMNoHook)

    /* ---- indication MI ------------------------------------------------------------ */

    static int enabled;

static CMPIStatus TestIndicationCleanup(CMPIIndicationMI* mi, const CMPIContext* ctx,
                                        CMPIBoolean term) {
  (void)mi;
  (void)ctx;
  (void)term;
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestAuthorizeFilter(CMPIIndicationMI* mi, const CMPIContext* ctx,
                                      const CMPISelectExp* filter, const char* className,
                                      const CMPIObjectPath* op, const char* owner) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)className;
  (void)op;
  (void)owner;
  /* OK authorizes the filter, and no argument is looked at, so every owner and class is accepted. */
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestMustPoll(CMPIIndicationMI* mi, const CMPIContext* ctx,
                               const CMPISelectExp* filter, const char* className,
                               const CMPIObjectPath* op) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)className;
  (void)op;
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

static CMPIStatus TestActivateFilter(CMPIIndicationMI* mi, const CMPIContext* ctx,
                                     const CMPISelectExp* filter, const char* className,
                                     const CMPIObjectPath* op, CMPIBoolean first) {
  CMPIStatus rc;
  CMPIString* text = CMGetSelExpString(filter, &rc);
  (void)mi;
  (void)ctx;
  (void)className;
  (void)op;
  (void)first;
  CMTraceMessage(_broker, CMPI_LEV_INFO, "test", CMGetCharPtr(text), NULL);
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestDeActivateFilter(CMPIIndicationMI* mi, const CMPIContext* ctx,
                                       const CMPISelectExp* filter, const char* className,
                                       const CMPIObjectPath* op, CMPIBoolean last) {
  (void)mi;
  (void)ctx;
  (void)filter;
  (void)className;
  (void)op;
  (void)last;
  CMReturn(CMPI_RC_OK);
}

static CMPIStatus TestEnableIndications(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  CMPIStatus rc;
  CMPIObjectPath* op = CMNewObjectPath(_broker, "root/test", "ZEL_Alert", &rc);
  CMPIInstance* ind = CMNewInstance(_broker, op, &rc);
  CMPIData ns = CMGetContextEntry(ctx, CMPIInitNameSpace, &rc);
  (void)mi;
  enabled = 1;
  /* The entry is typed CMPI_sint32 and read through the address of enabled, so that variable must
     stay a 32-bit signed integer. */
  CMAddContextEntry(ctx, "ZEL_Enabled", &enabled, CMPI_sint32);
  CMLogMessage(_broker, CMPI_SEV_INFO, "test", "enabled", NULL);
  /* The alert goes to the namespace found in the context, and the delivery status becomes the
     result of enabling. The flag is already 1 by then. */
  return CBDeliverIndication(_broker, ctx, CMGetCharsPtr(ns.value.string, NULL), ind);
}

static CMPIStatus TestDisableIndications(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  (void)mi;
  (void)ctx;
  enabled = 0;
  CMReturn(CMPI_RC_OK);
}

CMIndicationMIStub(Test, ZEL_Test, _broker, CMNoHook)
