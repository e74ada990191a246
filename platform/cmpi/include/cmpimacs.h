/*
 * cmpimacs.h - CMPI 2.0 convenience macros.
 *
 * Written for this project from the CMPI 2.0 Technical Standard (The Open Group).
 *
 * The function-table wrappers (CMGetProperty, CMNewInstance, CBEnumInstances, ...)
 * are type-checked `static CMPI_INLINE` functions when CMPI_INLINE is defined (the
 * default, see cmpios.h) and plain macros when CMPI_NO_INLINE is defined. Either way
 * they call through the object's or the broker's function table. Wrappers that take
 * a value take it as `const void*` (a pointer to the CMPIValue member or the data
 * itself, e.g. a `const char*` for CMPI_chars), as the standard's macros cast it to
 * `const CMPIValue*`. Status helpers, value tests and the MI stubs are always macros.
 */
#ifndef _CMPIMACS_H_
#define _CMPIMACS_H_

#include "cmpift.h"

#include <stddef.h> /* NULL */

/* Casts used by the macros below; in C++ they stay quiet under -Wold-style-cast. */
#ifdef __cplusplus
#define CMPI_STATIC_CAST_(T, e) (static_cast<T>(e))
/* reinterpret_cast cannot remove const, which is why CMIsNullObject casts to void* const* and not
   to void**. With void**, a const CMPIInstance* argument would no longer compile in C++. */
#define CMPI_REINTERPRET_CAST_(T, e) (reinterpret_cast<T>(e))
#else
/* In C both cast helpers become the same plain cast, so a mismatch that C++ rejects, such as an
   int* handed to CMFmtChars, passes without an error. For code shared by both languages the C++
   build is the stricter check. */
#define CMPI_STATIC_CAST_(T, e) ((T)(e))
#define CMPI_REINTERPRET_CAST_(T, e) ((T)(e))
#endif

/* ================================================================================
 * Returning and setting a CMPIStatus
 * ============================================================================== */

/* Return a CMPIStatus with return code rc and no message from the current function. */
#define CMReturn(rc)                                               \
  do {                                                             \
    CMPIStatus cmpi_stat_ = {CMPI_STATIC_CAST_(CMPIrc, rc), NULL}; \
    return cmpi_stat_;                                             \
  } while (0)

/* Return a CMPIStatus with return code rc and the message str (a CMPIString*). */
#define CMReturnWithString(rc, str)                                 \
  do {                                                              \
    CMPIStatus cmpi_stat_ = {CMPI_STATIC_CAST_(CMPIrc, rc), (str)}; \
    return cmpi_stat_;                                              \
  } while (0)

/* Return a CMPIStatus with return code rc and a message made by broker b from chars. */
#define CMReturnWithChars(b, rc, chars)                                            \
  do {                                                                             \
    const CMPIBroker* cmpi_b_ = (b);                                               \
    CMPIStatus cmpi_stat_ = {CMPI_STATIC_CAST_(CMPIrc, rc), NULL};                 \
    if (cmpi_b_) cmpi_stat_.msg = cmpi_b_->eft->newString(cmpi_b_, (chars), NULL); \
    return cmpi_stat_;                                                             \
  } while (0)

/* Set *st (a CMPIStatus*, may be NULL) to return code rcp and no message. */
#define CMSetStatus(st, rcp)                         \
  do {                                               \
    CMPIStatus* cmpi_st_ = (st);                     \
    if (cmpi_st_) {                                  \
      cmpi_st_->rc = CMPI_STATIC_CAST_(CMPIrc, rcp); \
      cmpi_st_->msg = NULL;                          \
    }                                                \
  } while (0)

/* Set *st (may be NULL) to return code rcp and the message string (a CMPIString*). */
#define CMSetStatusWithString(st, rcp, string)       \
  do {                                               \
    CMPIStatus* cmpi_st_ = (st);                     \
    if (cmpi_st_) {                                  \
      cmpi_st_->rc = CMPI_STATIC_CAST_(CMPIrc, rcp); \
      cmpi_st_->msg = (string);                      \
    }                                                \
  } while (0)

/* Set *st (may be NULL) to return code rcp and a message made by broker mb from chars. */
#define CMSetStatusWithChars(mb, st, rcp, chars)                                        \
  do {                                                                                  \
    const CMPIBroker* cmpi_b_ = (mb);                                                   \
    CMPIStatus* cmpi_st_ = (st);                                                        \
    if (cmpi_st_) {                                                                     \
      cmpi_st_->rc = CMPI_STATIC_CAST_(CMPIrc, rcp);                                    \
      cmpi_st_->msg = cmpi_b_ ? cmpi_b_->eft->newString(cmpi_b_, (chars), NULL) : NULL; \
    }                                                                                   \
  } while (0)

/* ================================================================================
 * Tests and generic operations on any encapsulated object or CMPIData
 * ============================================================================== */

/* True when obj is NULL or its handle is NULL. */
#define CMIsNullObject(obj) ((obj) == NULL || *CMPI_REINTERPRET_CAST_(void* const*, obj) == NULL)

/* Tests of a CMPIData (not a pointer to one). */
#define CMIsNullValue(val) (((val).state) & CMPI_nullValue)
/* The result is the masked bits of state, zero or nonzero, not 0 or 1. Use it as a condition, and
   write != 0 before storing it in a narrow type such as CMPIBoolean, where a high bit would be cut
   off. */
#define CMIsKeyValue(val) (((val).state) & CMPI_keyValue)
/* This looks at type while the two tests above look at state, so the answers are independent. A
   property of array type that has no value is nonzero for both CMIsArray and CMIsNullValue, so
   test for null before using value.array. */
#define CMIsArray(val) (((val).type) & CMPI_ARRAY)

/* Clone and release any encapsulated object through its own function table. */
#define CMClone(obj, rc) ((obj)->ft->clone((obj), (rc)))
/* obj is evaluated twice, once to find the table and once as the argument.
   CMRelease(CMNewString(mb, "x", NULL)) would therefore create two strings and release only one,
   so pass a plain variable. There is no NULL test, and obj needs its real type because a void* has
   no ft member. Use it to end the life of an object made by CMClone. */
#define CMRelease(obj) ((obj)->ft->release((obj)))

/* The characters of a CMPIString (no status). */
#define CMGetCharPtr(str) ((str)->ft->getCharPtr((str), NULL))

/* ================================================================================
 * Arguments of getMessage/getMessage2: CMFmtArgsN(...) of N CMFmt<Type>(value).
 * Each value is passed as the pair (int type, value) with the C type shown.
 * ============================================================================== */

#define CMFmtSint(v) CMPI_sint32, CMPI_STATIC_CAST_(long int, v)
/* The tag says 32 bits but the value travels as unsigned long, whose size depends on the platform.
   Code that reads the variable arguments must fetch an unsigned long for this tag, so tag and cast
   have to be changed together. CMFmtUint(5) expands to CMPI_uint32 and 5 as unsigned long, which
   are two arguments. */
#define CMFmtUint(v) CMPI_uint32, CMPI_STATIC_CAST_(unsigned long int, v)
/* Needed for large values, because long has only 32 bits on some platforms, such as 64-bit
   Windows. There 5000000000 would not survive the cast in CMFmtSint, while long long has at least
   64 bits everywhere. */
#define CMFmtSint64(v) CMPI_sint64, CMPI_STATIC_CAST_(long long int, v)
/* The cast wraps negative input: with a 64-bit type, CMFmtUint64(-1) passes 18446744073709551615.
   Use CMFmtSint64 when the value may be below zero. */
#define CMFmtUint64(v) CMPI_uint64, CMPI_STATIC_CAST_(unsigned long long int, v)
/* The cast matters for integer arguments. Without it CMFmtReal(3) would put an int into the
   variable arguments while the tag announces a floating-point value, and the reader would fetch
   the wrong size and kind. */
#define CMFmtReal(v) CMPI_real64, CMPI_STATIC_CAST_(double, v)
/* Types narrower than int are promoted to int in a variable argument list, so the reader must
   fetch an int here. The cast does not normalize: a value of 2 arrives as 2, not as 1. */
#define CMFmtBoolean(v) CMPI_boolean, CMPI_STATIC_CAST_(int, v)
/* The cast also makes a literal NULL usable. Without it NULL could be passed as a plain integer
   that is narrower than the pointer the reader fetches. */
#define CMFmtChars(v) CMPI_chars, CMPI_STATIC_CAST_(const char*, v)
/* Passes the CMPIString object itself, not its characters, so no CMGetCharPtr is needed first.
   Giving a char* here fails to compile in C++ but is accepted by the C cast, and the reader would
   then treat the text as an object. */
#define CMFmtString(v) CMPI_string, CMPI_STATIC_CAST_(const CMPIString*, v)

/* Yields the bare count 0. It has to be written even when there are no values, because an empty
   parms argument would leave a dangling comma in the getMessage call. */
#define CMFmtArgs0() 0
/* The leading number counts values, not C arguments. CMFmtArgs1(CMFmtSint(7)) becomes 1,
   CMPI_sint32, 7 as long: one value, but three arguments in the final call. */
#define CMFmtArgs1(v1) 1, v1
/* The values may be of different kinds, since each carries its own tag.
   CMFmtArgs2(CMFmtChars("eth0"), CMFmtSint(3)) gives 2, then CMPI_chars with the text, then
   CMPI_sint32 with 3, which makes five arguments. */
#define CMFmtArgs2(v1, v2) 2, v1, v2
/* The parameters must stay without parentheses. Each one expands to a tag, a comma and a value,
   and parentheses would turn that comma into the comma operator, which drops the tag. */
#define CMFmtArgs3(v1, v2, v3) 3, v1, v2, v3
/* Every argument has to be a CMFmt macro call. A bare value would supply one item where the reader
   expects a tag and a value, and all later pairs would be read out of step. */
#define CMFmtArgs4(v1, v2, v3, v4) 4, v1, v2, v3, v4
#define CMFmtArgs5(v1, v2, v3, v4, v5) 5, v1, v2, v3, v4, v5
#define CMFmtArgs6(v1, v2, v3, v4, v5, v6) 6, v1, v2, v3, v4, v5, v6
/* The count is a literal in each macro, and the preprocessor rejects a call with a different
   number of arguments. CMFmtArgs7 with six values is thus an error at build time and not a wrong
   count at run time. */
#define CMFmtArgs7(v1, v2, v3, v4, v5, v6, v7) 7, v1, v2, v3, v4, v5, v6, v7
#define CMFmtArgs8(v1, v2, v3, v4, v5, v6, v7, v8) 8, v1, v2, v3, v4, v5, v6, v7, v8
#define CMFmtArgs9(v1, v2, v3, v4, v5, v6, v7, v8, v9) 9, v1, v2, v3, v4, v5, v6, v7, v8, v9
/* This is the longest form defined here. A further one has to repeat the pattern exactly, with the
   literal count equal to the number of parameters, since nothing else ties the two together. */
#define CMFmtArgs10(v1, v2, v3, v4, v5, v6, v7, v8, v9, v10) \
  10, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10

/* getMessage/getMessage2 are variadic, so these two are macros in both forms. */
#define CMGetMessage(b, id, def, rc, parms) ((b)->eft->getMessage((b), (id), (def), (rc), parms))
/* mfh is the handle that CMOpenMessageFile filled in. parms is left without parentheses on
   purpose, because it stands for a whole comma-separated list made by a CMFmtArgs macro. b is
   evaluated twice, so it should have no side effects. */
#define CMGetMessage2(b, id, mfh, def, rc, parms) \
  ((b)->eft->getMessage2((b), (id), (mfh), (def), (rc), parms))

/* ================================================================================
 * Broker properties
 * ============================================================================== */

#define CBGetClassification(mb) ((mb)->bft->brokerCapabilities)
/* Name and version are data members of the broker's table, not functions. Reading them makes no
   call and yields no status, and the broker pointer must be valid because it is followed without a
   test. */
#define CBBrokerName(mb) ((mb)->bft->brokerName)
#define CBBrokerVersion(mb) ((mb)->bft->brokerVersion)

#ifdef CMPI_INLINE

/* ================================================================================
 * Factories and services of the broker (CMPIBrokerEncFT)
 * ============================================================================== */

static CMPI_INLINE CMPIInstance* CMNewInstance(const CMPIBroker* mb, const CMPIObjectPath* op,
                                               CMPIStatus* rc) {
  /* mb appears twice because a function table entry does not know its object and must be handed it
     again. All wrappers below follow this pattern, and none tests its pointer for NULL. Code that
     may hold a NULL object has to check with CMIsNullObject first. */
  return mb->eft->newInstance(mb, op, rc);
}
/* Only namespace and class name are given here; keys follow with CMAddKey. To produce an instance,
   the usual order is CMNewObjectPath, CMAddKey for the keys, CMNewInstance with that path,
   CMSetProperty for the values, and CMReturnInstance at the end. */
static CMPI_INLINE CMPIObjectPath* CMNewObjectPath(const CMPIBroker* mb, const char* ns,
                                                   const char* cn, CMPIStatus* rc) {
  return mb->eft->newObjectPath(mb, ns, cn, rc);
}
/* Turns C characters into the CMPIString* that CMReturnWithString and CMSetStatusWithString take.
   CMReturnWithChars and CMSetStatusWithChars call the same table entry themselves, so they need no
   separate string first. */
static CMPI_INLINE CMPIString* CMNewString(const CMPIBroker* mb, const char* data, CMPIStatus* rc) {
  return mb->eft->newString(mb, data, rc);
}
/* The container starts empty and is filled with CMAddArg. CBInvokeMethod needs one for the input
   and another for the output, and the caller creates both. */
static CMPI_INLINE CMPIArgs* CMNewArgs(const CMPIBroker* mb, CMPIStatus* rc) {
  return mb->eft->newArgs(mb, rc);
}
/* size is fixed at creation and type is the type of one element. An array of size 3 is filled with
   CMSetArrayElementAt at indexes 0, 1 and 2. To store it in a property, pass the address of the
   CMPIArray* variable and the element type combined with CMPI_ARRAY. */
static CMPI_INLINE CMPIArray* CMNewArray(const CMPIBroker* mb, CMPICount size, CMPIType type,
                                         CMPIStatus* rc) {
  return mb->eft->newArray(mb, size, type, rc);
}
/* Without a time argument the object stands for the current time. Use one of the two functions
   below for a chosen time or for an interval. */
static CMPI_INLINE CMPIDateTime* CMNewDateTime(const CMPIBroker* mb, CMPIStatus* rc) {
  return mb->eft->newDateTime(mb, rc);
}
/* binTime counts microseconds. With interval false it is a point in time counted from the Unix
   epoch, with interval true a length of time, so 90 seconds is 90000000. The number alone does not
   show which is meant, so a wrong flag gives a valid but different value. */
static CMPI_INLINE CMPIDateTime* CMNewDateTimeFromBinary(const CMPIBroker* mb, CMPIUint64 binTime,
                                                         CMPIBoolean interval, CMPIStatus* rc) {
  return mb->eft->newDateTimeFromBinary(mb, binTime, interval, rc);
}
/* The text must be in the 25-character CIM datetime form. An interval has eight digits of days,
   then hours, minutes, seconds, a point, microseconds and ":000", so one day is
   00000001000000.000000:000. */
static CMPI_INLINE CMPIDateTime* CMNewDateTimeFromChars(const CMPIBroker* mb, const char* utcTime,
                                                        CMPIStatus* rc) {
  return mb->eft->newDateTimeFromChars(mb, utcTime, rc);
}
/* projection is an output: pass the address of a CMPIArray* that receives the selected property
   names. The expression returned is what CMEvaluateSelExp, CMGetDoc and CMGetCod work on. */
static CMPI_INLINE CMPISelectExp* CMNewSelectExp(const CMPIBroker* mb, const char* query,
                                                 const char* lang, CMPIArray** projection,
                                                 CMPIStatus* rc) {
  return mb->eft->newSelectExp(mb, query, lang, projection, rc);
}
/* Takes the class hierarchy into account, so a path of a subclass also matches. Comparing the
   characters from CMGetClassName would miss that case. A failed call also has to return some
   value, so look at rc before acting on a false result. */
static CMPI_INLINE CMPIBoolean CMClassPathIsA(const CMPIBroker* mb, const CMPIObjectPath* op,
                                              const char* type, CMPIStatus* rc) {
  return mb->eft->classPathIsA(mb, op, type, rc);
}
/* object is a void pointer, so the compiler accepts any address, including that of a CMPIData or
   of plain text. It must be an encapsulated object with a handle and a function table. The same
   holds for CDIsOfType and CDGetType. */
static CMPI_INLINE CMPIString* CDToString(const CMPIBroker* mb, const void* object,
                                          CMPIStatus* rc) {
  return mb->eft->toString(mb, object, rc);
}
/* type is the name of a CMPI type, such as "CMPIInstance", and not of a CIM class. For the class
   of a path use CMClassPathIsA. */
static CMPI_INLINE CMPIBoolean CDIsOfType(const CMPIBroker* mb, const void* object,
                                          const char* type, CMPIStatus* rc) {
  return mb->eft->isOfType(mb, object, type, rc);
}
static CMPI_INLINE CMPIString* CDGetType(const CMPIBroker* mb, const void* object, CMPIStatus* rc) {
  return mb->eft->getType(mb, object, rc);
}
/* text and string are two ways to supply the message, as C characters or as a CMPIString. A caller
   normally fills one and passes NULL for the other. The status returned tells whether logging
   worked and has nothing to do with the event being logged. */
static CMPI_INLINE CMPIStatus CMLogMessage(const CMPIBroker* mb, int severity, const char* id,
                                           const char* text, const CMPIString* string) {
  return mb->eft->logMessage(mb, severity, id, text, string);
}
/* The table entry is called trace, unlike the wrapper. level is the level of detail of this
   message, while component names the part of the provider it comes from. */
static CMPI_INLINE CMPIStatus CMTraceMessage(const CMPIBroker* mb, CMPILevel level,
                                             const char* component, const char* text,
                                             const CMPIString* string) {
  return mb->eft->trace(mb, level, component, text, string);
}
/* Only builds the error object; nothing is reported until it is passed to CMReturnError.
   cimStatusCode is the status stored in the error, while *rc tells whether the object could be
   created. */
static CMPI_INLINE CMPIError* CMNewCMPIError(const CMPIBroker* mb, const char* owner,
                                             const char* msgID, const char* msg,
                                             const CMPIErrorSeverity sev,
                                             const CMPIErrorProbableCause pc,
                                             const CMPIrc cimStatusCode, CMPIStatus* rc) {
  return mb->eft->newCMPIError(mb, owner, msgID, msg, sev, pc, cimStatusCode, rc);
}
/* The handle is written through msgFileHandle and is then used as mfh in CMGetMessage2. Pair each
   successful open with CMCloseMessageFile, and close only after the last message has been fetched. */
static CMPI_INLINE CMPIStatus CMOpenMessageFile(const CMPIBroker* mb, const char* msgFile,
                                                CMPIMsgFileHandle* msgFileHandle) {
  return mb->eft->openMessageFile(mb, msgFile, msgFileHandle);
}
static CMPI_INLINE CMPIStatus CMCloseMessageFile(const CMPIBroker* mb,
                                                 const CMPIMsgFileHandle msgFileHandle) {
  return mb->eft->closeMessageFile(mb, msgFileHandle);
}

/* ================================================================================
 * Up-calls to the object manager (CMPIBrokerFT)
 * ============================================================================== */

static CMPI_INLINE CMPIContext* CBPrepareAttachThread(const CMPIBroker* mb,
                                                      const CMPIContext* ctx) {
  /* Call this on the thread that already owns ctx, before the new thread starts. The context
     returned belongs to the new thread, which passes it to CBAttachThread, uses it for its CB
     calls and finally gives it to CBDetachThread. Prepare a separate context for each thread. */
  return mb->bft->prepareAttachThread(mb, ctx);
}
/* Must run on the new thread itself and before its first use of the broker, with the context that
   CBPrepareAttachThread returned. Attaching from the creating thread would register the wrong
   thread. */
static CMPI_INLINE CMPIStatus CBAttachThread(const CMPIBroker* mb, const CMPIContext* ctx) {
  return mb->bft->attachThread(mb, ctx);
}
/* Runs on the same thread and with the same context as CBAttachThread, as that thread's last
   broker call. */
static CMPI_INLINE CMPIStatus CBDetachThread(const CMPIBroker* mb, const CMPIContext* ctx) {
  return mb->bft->detachThread(mb, ctx);
}
/* Calls without a result object return their CMPIStatus directly, while calls that return an
   object or a value report it through rc. Here the return value is the only sign of failure, so it
   should not be dropped. */
static CMPI_INLINE CMPIStatus CBDeliverIndication(const CMPIBroker* mb, const CMPIContext* ctx,
                                                  const char* ns, const CMPIInstance* ind) {
  return mb->bft->deliverIndication(mb, ctx, ns, ind);
}
static CMPI_INLINE CMPIEnumeration* CBEnumInstanceNames(const CMPIBroker* mb,
                                                        const CMPIContext* ctx,
                                                        const CMPIObjectPath* op, CMPIStatus* rc) {
  return mb->bft->enumerateInstanceNames(mb, ctx, op, rc);
}
/* Each element is a full instance, read from value.inst of the CMPIData that CMGetNext returns;
   CBEnumInstanceNames yields object paths in value.ref instead. properties is an array of names
   ended by a NULL pointer, and NULL in place of the array means no restriction. */
static CMPI_INLINE CMPIEnumeration* CBEnumInstances(const CMPIBroker* mb, const CMPIContext* ctx,
                                                    const CMPIObjectPath* op,
                                                    const char** properties, CMPIStatus* rc) {
  return mb->bft->enumerateInstances(mb, ctx, op, properties, rc);
}
/* op has to carry the keys of the wanted instance, whereas the enumeration calls need only
   namespace and class. */
static CMPI_INLINE CMPIInstance* CBGetInstance(const CMPIBroker* mb, const CMPIContext* ctx,
                                               const CMPIObjectPath* op, const char** properties,
                                               CMPIStatus* rc) {
  return mb->bft->getInstance(mb, ctx, op, properties, rc);
}
/* Returns the path of the instance that was created. Use that path for later calls, since its keys
   may have been set during creation and can differ from those in op. */
static CMPI_INLINE CMPIObjectPath* CBCreateInstance(const CMPIBroker* mb, const CMPIContext* ctx,
                                                    const CMPIObjectPath* op,
                                                    const CMPIInstance* inst, CMPIStatus* rc) {
  return mb->bft->createInstance(mb, ctx, op, inst, rc);
}
/* properties limits which properties are changed, with NULL for no limit. Without a list,
   properties that the caller did not mean to touch can be changed too. */
static CMPI_INLINE CMPIStatus CBModifyInstance(const CMPIBroker* mb, const CMPIContext* ctx,
                                               const CMPIObjectPath* op, const CMPIInstance* inst,
                                               const char** properties) {
  return mb->bft->modifyInstance(mb, ctx, op, inst, properties);
}
static CMPI_INLINE CMPIStatus CBDeleteInstance(const CMPIBroker* mb, const CMPIContext* ctx,
                                               const CMPIObjectPath* op) {
  return mb->bft->deleteInstance(mb, ctx, op);
}
static CMPI_INLINE CMPIEnumeration* CBExecQuery(const CMPIBroker* mb, const CMPIContext* ctx,
                                                const CMPIObjectPath* op, const char* query,
                                                const char* lang, CMPIStatus* rc) {
  return mb->bft->execQuery(mb, ctx, op, query, lang, rc);
}
/* Four neighbouring parameters are all const char*, so the compiler cannot catch a swap. The order
   is association class, result class, role of op in the association, role of the result. NULL for
   any of them means no filter on that point. */
static CMPI_INLINE CMPIEnumeration* CBAssociators(const CMPIBroker* mb, const CMPIContext* ctx,
                                                  const CMPIObjectPath* op, const char* assocClass,
                                                  const char* resultClass, const char* role,
                                                  const char* resultRole, const char** properties,
                                                  CMPIStatus* rc) {
  return mb->bft->associators(mb, ctx, op, assocClass, resultClass, role, resultRole, properties,
                              rc);
}
static CMPI_INLINE CMPIEnumeration* CBAssociatorNames(const CMPIBroker* mb, const CMPIContext* ctx,
                                                      const CMPIObjectPath* op,
                                                      const char* assocClass,
                                                      const char* resultClass, const char* role,
                                                      const char* resultRole, CMPIStatus* rc) {
  return mb->bft->associatorNames(mb, ctx, op, assocClass, resultClass, role, resultRole, rc);
}
/* Returns the association instances that refer to op, whereas CBAssociators returns the objects at
   the other end. Hence there is one class filter, for the association itself, and one role, that
   of op. */
static CMPI_INLINE CMPIEnumeration* CBReferences(const CMPIBroker* mb, const CMPIContext* ctx,
                                                 const CMPIObjectPath* op, const char* resultClass,
                                                 const char* role, const char** properties,
                                                 CMPIStatus* rc) {
  return mb->bft->references(mb, ctx, op, resultClass, role, properties, rc);
}
static CMPI_INLINE CMPIEnumeration* CBReferenceNames(const CMPIBroker* mb, const CMPIContext* ctx,
                                                     const CMPIObjectPath* op,
                                                     const char* resultClass, const char* role,
                                                     CMPIStatus* rc) {
  return mb->bft->referenceNames(mb, ctx, op, resultClass, role, rc);
}
/* Three results come back on separate ways: the method's own return value as CMPIData, its output
   parameters in out, and the success of the call in rc. A method can be reached and still report
   failure through its return value, so check rc first and the data next. */
static CMPI_INLINE CMPIData CBInvokeMethod(const CMPIBroker* mb, const CMPIContext* ctx,
                                           const CMPIObjectPath* op, const char* method,
                                           const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) {
  return mb->bft->invokeMethod(mb, ctx, op, method, in, out, rc);
}
/* value and type must agree, as the cast hides the real type from the compiler. For a CMPIUint32 n
   pass &n with CMPI_uint32, and for text pass the const char* itself with CMPI_chars. For a
   CMPIString* s with CMPI_string pass &s, not s. */
static CMPI_INLINE CMPIStatus CBSetProperty(const CMPIBroker* mb, const CMPIContext* ctx,
                                            const CMPIObjectPath* op, const char* name,
                                            const void* value, CMPIType type) {
  return mb->bft->setProperty(mb, ctx, op, name, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}
static CMPI_INLINE CMPIData CBGetProperty(const CMPIBroker* mb, const CMPIContext* ctx,
                                          const CMPIObjectPath* op, const char* name,
                                          CMPIStatus* rc) {
  return mb->bft->getProperty(mb, ctx, op, name, rc);
}

/* ================================================================================
 * CMPIInstance
 * ============================================================================== */

static CMPI_INLINE CMPIData CMGetProperty(const CMPIInstance* inst, const char* name,
                                          CMPIStatus* rc) {
  return inst->ft->getProperty(inst, name, rc);
}
/* index runs from 0 to CMGetPropertyCount minus 1. name is an output for the property's name and
   may be NULL when only the value is wanted. */
static CMPI_INLINE CMPIData CMGetPropertyAt(const CMPIInstance* inst, CMPICount index,
                                            CMPIString** name, CMPIStatus* rc) {
  return inst->ft->getPropertyAt(inst, index, name, rc);
}
/* inst is const although the call changes the instance: const covers only the small structure with
   handle and table, while the properties lie behind the handle. A const CMPIInstance* is therefore
   no promise that the values stay the same. */
static CMPI_INLINE CMPIStatus CMSetProperty(const CMPIInstance* inst, const char* name,
                                            const void* value, CMPIType type) {
  return inst->ft->setProperty(inst, name, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}
static CMPI_INLINE CMPICount CMGetPropertyCount(const CMPIInstance* inst, CMPIStatus* rc) {
  return inst->ft->getPropertyCount(inst, rc);
}
static CMPI_INLINE CMPIObjectPath* CMGetObjectPath(const CMPIInstance* inst, CMPIStatus* rc) {
  return inst->ft->getObjectPath(inst, rc);
}
static CMPI_INLINE CMPIStatus CMSetObjectPath(CMPIInstance* inst, const CMPIObjectPath* op) {
  return inst->ft->setObjectPath(inst, op);
}
/* Both lists are arrays of names ended by a NULL pointer. Set the filter before the properties:
   later CMSetProperty calls for names outside the lists are then ignored, so a provider can set
   everything and still return only what was asked for. */
static CMPI_INLINE CMPIStatus CMSetPropertyFilter(CMPIInstance* inst, const char** propertyList,
                                                  const char** keys) {
  return inst->ft->setPropertyFilter(inst, propertyList, keys);
}
/* Works like CMSetProperty and also records origin, the name of the class that introduced the
   property. */
static CMPI_INLINE CMPIStatus CMSetPropertyWithOrigin(const CMPIInstance* inst, const char* name,
                                                      const void* value, CMPIType type,
                                                      const char* origin) {
  return inst->ft->setPropertyWithOrigin(inst, name, CMPI_STATIC_CAST_(const CMPIValue*, value),
                                         type, origin);
}

/* ================================================================================
 * CMPIObjectPath
 * ============================================================================== */

static CMPI_INLINE CMPIStatus CMSetNameSpace(CMPIObjectPath* op, const char* ns) {
  return op->ft->setNameSpace(op, ns);
}
static CMPI_INLINE CMPIString* CMGetNameSpace(const CMPIObjectPath* op, CMPIStatus* rc) {
  return op->ft->getNameSpace(op, rc);
}
static CMPI_INLINE CMPIStatus CMSetHostname(CMPIObjectPath* op, const char* hn) {
  return op->ft->setHostname(op, hn);
}
static CMPI_INLINE CMPIString* CMGetHostname(const CMPIObjectPath* op, CMPIStatus* rc) {
  return op->ft->getHostname(op, rc);
}
static CMPI_INLINE CMPIStatus CMSetClassName(CMPIObjectPath* op, const char* cn) {
  return op->ft->setClassName(op, cn);
}
static CMPI_INLINE CMPIString* CMGetClassName(const CMPIObjectPath* op, CMPIStatus* rc) {
  return op->ft->getClassName(op, rc);
}
/* op is not const here, unlike inst in CMSetProperty, so a path received as const cannot take keys
   directly. Make a copy with CMClone and add the keys to that. */
static CMPI_INLINE CMPIStatus CMAddKey(CMPIObjectPath* op, const char* name, const void* value,
                                       CMPIType type) {
  return op->ft->addKey(op, name, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}
static CMPI_INLINE CMPIData CMGetKey(const CMPIObjectPath* op, const char* name, CMPIStatus* rc) {
  return op->ft->getKey(op, name, rc);
}
/* To walk over all keys, count index from 0 up to but not including CMGetKeyCount. Pass the
   address of a CMPIString* as name to learn which key was returned. */
static CMPI_INLINE CMPIData CMGetKeyAt(const CMPIObjectPath* op, CMPICount index, CMPIString** name,
                                       CMPIStatus* rc) {
  return op->ft->getKeyAt(op, index, name, rc);
}
static CMPI_INLINE CMPICount CMGetKeyCount(const CMPIObjectPath* op, CMPIStatus* rc) {
  return op->ft->getKeyCount(op, rc);
}
/* Copies only the namespace from src to op; class name and keys of op stay as they are. Use the
   next function when the host must be copied too. */
static CMPI_INLINE CMPIStatus CMSetNameSpaceFromObjectPath(CMPIObjectPath* op,
                                                           const CMPIObjectPath* src) {
  return op->ft->setNameSpaceFromObjectPath(op, src);
}
static CMPI_INLINE CMPIStatus CMSetHostAndNameSpaceFromObjectPath(CMPIObjectPath* op,
                                                                  const CMPIObjectPath* src) {
  return op->ft->setHostAndNameSpaceFromObjectPath(op, src);
}
static CMPI_INLINE CMPIData CMGetClassQualifier(const CMPIObjectPath* op, const char* qName,
                                                CMPIStatus* rc) {
  return op->ft->getClassQualifier(op, qName, rc);
}
/* Asks about the class definition behind op, not about a value in an instance, so a class name in
   op is essential. The property name comes before the qualifier name, and swapping them still
   compiles. */
static CMPI_INLINE CMPIData CMGetPropertyQualifier(const CMPIObjectPath* op, const char* pName,
                                                   const char* qName, CMPIStatus* rc) {
  return op->ft->getPropertyQualifier(op, pName, qName, rc);
}
static CMPI_INLINE CMPIData CMGetMethodQualifier(const CMPIObjectPath* op, const char* methodName,
                                                 const char* qName, CMPIStatus* rc) {
  return op->ft->getMethodQualifier(op, methodName, qName, rc);
}
/* Names go from the outside in: method, parameter, qualifier. All three have the same type, so
   only their order tells them apart. */
static CMPI_INLINE CMPIData CMGetParameterQualifier(const CMPIObjectPath* op, const char* mName,
                                                    const char* pName, const char* qName,
                                                    CMPIStatus* rc) {
  return op->ft->getParameterQualifier(op, mName, pName, qName, rc);
}
static CMPI_INLINE CMPIString* CMObjectPathToString(const CMPIObjectPath* op, CMPIStatus* rc) {
  return op->ft->toString(op, rc);
}

/* ================================================================================
 * CMPIArgs, CMPIString, CMPIArray, CMPIEnumeration, CMPIDateTime
 * ============================================================================== */

static CMPI_INLINE CMPIStatus CMAddArg(const CMPIArgs* as, const char* name, const void* value,
                                       CMPIType type) {
  return as->ft->addArg(as, name, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}
/* Looks the argument up by name. When rc reports that it was not found, the CMPIData returned
   holds nothing usable, so check rc and CMIsNullValue before reading value. */
static CMPI_INLINE CMPIData CMGetArg(const CMPIArgs* as, const char* name, CMPIStatus* rc) {
  return as->ft->getArg(as, name, rc);
}
static CMPI_INLINE CMPIData CMGetArgAt(const CMPIArgs* as, CMPICount index, CMPIString** name,
                                       CMPIStatus* rc) {
  return as->ft->getArgAt(as, index, name, rc);
}
static CMPI_INLINE CMPICount CMGetArgCount(const CMPIArgs* as, CMPIStatus* rc) {
  return as->ft->getArgCount(as, rc);
}

/* Differs from the macro CMGetCharPtr by one letter and by the rc argument; both call the same
   table entry. The pointer refers to the string's own storage, so do not free it or use it after
   the string has been released. */
static CMPI_INLINE char* CMGetCharsPtr(const CMPIString* st, CMPIStatus* rc) {
  return st->ft->getCharPtr(st, rc);
}

static CMPI_INLINE CMPICount CMGetArrayCount(const CMPIArray* ar, CMPIStatus* rc) {
  return ar->ft->getSize(ar, rc);
}
/* Gives the type of one element, without the CMPI_ARRAY flag: for an array of strings the result
   is CMPI_string, not CMPI_stringA. Calling CMIsArray on a property's CMPIData tests the flag that
   is missing here. */
static CMPI_INLINE CMPIType CMGetArrayType(const CMPIArray* ar, CMPIStatus* rc) {
  return ar->ft->getSimpleType(ar, rc);
}
static CMPI_INLINE CMPIData CMGetArrayElementAt(const CMPIArray* ar, CMPICount index,
                                                CMPIStatus* rc) {
  return ar->ft->getElementAt(ar, index, rc);
}
/* type must match the element type given to CMNewArray, and index must be below CMGetArrayCount.
   Setting an element does not enlarge the array. */
static CMPI_INLINE CMPIStatus CMSetArrayElementAt(CMPIArray* ar, CMPICount index, const void* value,
                                                  CMPIType type) {
  return ar->ft->setElementAt(ar, index, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}

/* Each call returns the current element and moves on, so call it once per turn and keep the
   result: while CMHasNext is true, store CMGetNext in a CMPIData and read from that. A second call
   in the same turn would skip an element. */
static CMPI_INLINE CMPIData CMGetNext(const CMPIEnumeration* en, CMPIStatus* rc) {
  return en->ft->getNext(en, rc);
}
static CMPI_INLINE CMPIBoolean CMHasNext(const CMPIEnumeration* en, CMPIStatus* rc) {
  return en->ft->hasNext(en, rc);
}
/* Gives access by index, through CMGetArrayCount and CMGetArrayElementAt, for code that needs the
   number of elements or more than one pass. */
static CMPI_INLINE CMPIArray* CMToArray(const CMPIEnumeration* en, CMPIStatus* rc) {
  return en->ft->toArray(en, rc);
}

/* The unit is microseconds, as in CMNewDateTimeFromBinary. Ask CMIsInterval as well, because
   90000000 can mean a length of 90 seconds or a moment 90 seconds after the epoch. */
static CMPI_INLINE CMPIUint64 CMGetBinaryFormat(const CMPIDateTime* dt, CMPIStatus* rc) {
  return dt->ft->getBinaryFormat(dt, rc);
}
static CMPI_INLINE CMPIString* CMGetStringFormat(const CMPIDateTime* dt, CMPIStatus* rc) {
  return dt->ft->getStringFormat(dt, rc);
}
static CMPI_INLINE CMPIBoolean CMIsInterval(const CMPIDateTime* dt, CMPIStatus* rc) {
  return dt->ft->isInterval(dt, rc);
}

/* ================================================================================
 * CMPIContext and CMPIResult
 * ============================================================================== */

static CMPI_INLINE CMPIData CMGetContextEntry(const CMPIContext* ctx, const char* name,
                                              CMPIStatus* rc) {
  /* Entries are found by name and returned as CMPIData, so check the type before choosing a member
     of value. An entry that is absent shows in rc. */
  return ctx->ft->getEntry(ctx, name, rc);
}
static CMPI_INLINE CMPIData CMGetContextEntryAt(const CMPIContext* ctx, CMPICount index,
                                                CMPIString** name, CMPIStatus* rc) {
  return ctx->ft->getEntryAt(ctx, index, name, rc);
}
static CMPI_INLINE CMPICount CMGetContextEntryCount(const CMPIContext* ctx, CMPIStatus* rc) {
  return ctx->ft->getEntryCount(ctx, rc);
}
/* As with CMSetProperty, ctx is const although an entry is added behind its handle. value follows
   the same rule: the address of the data, or the characters themselves for CMPI_chars. */
static CMPI_INLINE CMPIStatus CMAddContextEntry(const CMPIContext* ctx, const char* name,
                                                const void* value, const CMPIType type) {
  return ctx->ft->addEntry(ctx, name, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}

/* Hands over a value that is neither an instance nor an object path, for example a method's return
   value. It can be followed by more results and does not end the sequence; CMReturnDone does. */
static CMPI_INLINE CMPIStatus CMReturnData(const CMPIResult* rslt, const void* value,
                                           const CMPIType type) {
  return rslt->ft->returnData(rslt, CMPI_STATIC_CAST_(const CMPIValue*, value), type);
}
/* Call once per instance. An enumeration of three instances makes three calls and then one
   CMReturnDone. */
static CMPI_INLINE CMPIStatus CMReturnInstance(const CMPIResult* rslt, const CMPIInstance* inst) {
  return rslt->ft->returnInstance(rslt, inst);
}
static CMPI_INLINE CMPIStatus CMReturnObjectPath(const CMPIResult* rslt,
                                                 const CMPIObjectPath* ref) {
  return rslt->ft->returnObjectPath(rslt, ref);
}
/* Comes after the last returned item, and also when there was none, so that an empty result is
   still completed. The function must then still return its own CMPIStatus, for example with
   CMReturn(CMPI_RC_OK). */
static CMPI_INLINE CMPIStatus CMReturnDone(const CMPIResult* rslt) {
  return rslt->ft->returnDone(rslt);
}
/* Passes on an object from CMNewCMPIError, which carries more detail than a CMPIStatus. The
   provider function still has to return a failing status of its own. */
static CMPI_INLINE CMPIStatus CMReturnError(const CMPIResult* rslt, const CMPIError* er) {
  return rslt->ft->returnError(rslt, er);
}

/* ================================================================================
 * CMPISelectExp, CMPISelectCond, CMPISubCond, CMPIPredicate
 * ============================================================================== */

static CMPI_INLINE CMPIString* CMGetSelExpString(const CMPISelectExp* se, CMPIStatus* rc) {
  return se->ft->getString(se, rc);
}
/* False can mean that inst does not match or that the evaluation failed; only rc tells the two
   apart. Check it before discarding an instance. */
static CMPI_INLINE CMPIBoolean CMEvaluateSelExp(const CMPISelectExp* se, const CMPIInstance* inst,
                                                CMPIStatus* rc) {
  return se->ft->evaluate(se, inst, rc);
}
/* Fetches property values through the accessor callback instead of from a finished instance, so a
   provider can test the condition before building one. parm is passed through to the callback for
   its own data. */
static CMPI_INLINE CMPIBoolean CMEvaluateSelExpUsingAccessor(const CMPISelectExp* se,
                                                             CMPIAccessor* accessor, void* parm,
                                                             CMPIStatus* rc) {
  return se->ft->evaluateUsingAccessor(se, accessor, parm, rc);
}
/* Rewrites the condition as an OR of AND groups. For a AND (b OR c) this means two groups, (a AND
   b) and (a AND c), so CMGetSubCondCountAndType counts 2 and CMGetPredicateCount gives 2 for each. */
static CMPI_INLINE CMPISelectCond* CMGetDoc(const CMPISelectExp* se, CMPIStatus* rc) {
  return se->ft->getDOC(se, rc);
}
/* The opposite form, an AND of OR groups. The condition a AND (b OR c) gives the groups (a) and (b
   OR c), which hold one and two predicates. A reader that mixes up the two forms would evaluate a
   different condition. */
static CMPI_INLINE CMPISelectCond* CMGetCod(const CMPISelectExp* se, CMPIStatus* rc) {
  return se->ft->getCOD(se, rc);
}
/* type receives which of the two forms the condition has, which decides whether the groups are
   joined by OR or by AND. The count is the upper limit, not included, for the index of
   CMGetSubCondAt. */
static CMPI_INLINE CMPICount CMGetSubCondCountAndType(const CMPISelectCond* sc, int* type,
                                                      CMPIStatus* rc) {
  return sc->ft->getCountAndType(sc, type, rc);
}
static CMPI_INLINE CMPISubCond* CMGetSubCondAt(const CMPISelectCond* sc, CMPICount index,
                                               CMPIStatus* rc) {
  return sc->ft->getSubCondAt(sc, index, rc);
}
static CMPI_INLINE CMPICount CMGetPredicateCount(const CMPISubCond* sc, CMPIStatus* rc) {
  return sc->ft->getCount(sc, rc);
}
/* The last step down from an expression: CMGetDoc or CMGetCod, then CMGetSubCondAt, then this
   function, then CMGetPredicateData. Both levels are counted from 0. */
static CMPI_INLINE CMPIPredicate* CMGetPredicateAt(const CMPISubCond* sc, CMPICount index,
                                                   CMPIStatus* rc) {
  return sc->ft->getPredicateAt(sc, index, rc);
}
static CMPI_INLINE CMPIPredicate* CMGetPredicate(const CMPISubCond* sc, const char* name,
                                                 CMPIStatus* rc) {
  return sc->ft->getPredicate(sc, name, rc);
}
/* Delivers everything through output pointers and returns a status, so the outputs count only when
   the status is CMPI_RC_OK. Both operands arrive as strings; type tells how they are to be
   interpreted. */
static CMPI_INLINE CMPIStatus CMGetPredicateData(const CMPIPredicate* pr, CMPIType* type,
                                                 CMPIPredOp* op, CMPIString** lhs,
                                                 CMPIString** rhs) {
  return pr->ft->getData(pr, type, op, lhs, rhs);
}
static CMPI_INLINE CMPIBoolean CMEvaluatePredicateUsingAccessor(const CMPIPredicate* pr,
                                                                CMPIAccessor* accessor, void* parm,
                                                                CMPIStatus* rc) {
  return pr->ft->evaluateUsingAccessor(pr, accessor, parm, rc);
}

#else /* !CMPI_INLINE: the same wrappers as macros */

/* Values are cast with C casts here, so that any pointer (also nullptr) is accepted. */

/* CMPIBrokerEncFT */
#define CMNewInstance(b, op, rc) ((b)->eft->newInstance((b), (op), (rc)))
/* In this macro form the object argument is evaluated twice, unlike in the inline functions. An
   expression with side effects, such as a call that returns the broker, would run two times, so
   pass a variable. Argument types are checked only against the function table's prototypes. */
#define CMNewObjectPath(b, ns, cn, rc) ((b)->eft->newObjectPath((b), (ns), (cn), (rc)))
#define CMNewString(b, data, rc) ((b)->eft->newString((b), (data), (rc)))
#define CMNewArgs(b, rc) ((b)->eft->newArgs((b), (rc)))
#define CMNewArray(b, size, type, rc) ((b)->eft->newArray((b), (size), (type), (rc)))
#define CMNewDateTime(b, rc) ((b)->eft->newDateTime((b), (rc)))
#define CMNewDateTimeFromBinary(b, binTime, interval, rc) \
  ((b)->eft->newDateTimeFromBinary((b), (binTime), (interval), (rc)))
#define CMNewDateTimeFromChars(b, utcTime, rc) \
  ((b)->eft->newDateTimeFromChars((b), (utcTime), (rc)))
#define CMNewSelectExp(b, query, lang, projection, rc) \
  ((b)->eft->newSelectExp((b), (query), (lang), (projection), (rc)))
#define CMClassPathIsA(b, op, type, rc) ((b)->eft->classPathIsA((b), (op), (type), (rc)))
/* The C cast to const void* accepts any pointer and even an integer, so less is caught here than
   in the inline form, where an integer variable as object is diagnosed. */
#define CDToString(b, o, rc) ((b)->eft->toString((b), (const void*)(o), (rc)))
#define CDIsOfType(b, o, type, rc) ((b)->eft->isOfType((b), (const void*)(o), (type), (rc)))
#define CDGetType(b, o, rc) ((b)->eft->getType((b), (const void*)(o), (rc)))
#define CMLogMessage(b, severity, id, text, string) \
  ((b)->eft->logMessage((b), (severity), (id), (text), (string)))
#define CMTraceMessage(b, level, component, text, string) \
  ((b)->eft->trace((b), (level), (component), (text), (string)))
#define CMNewCMPIError(b, owner, msgID, msg, sev, pc, cimStatusCode, rc) \
  ((b)->eft->newCMPIError((b), (owner), (msgID), (msg), (sev), (pc), (cimStatusCode), (rc)))
#define CMOpenMessageFile(b, msgFile, msgFileHandle) \
  ((b)->eft->openMessageFile((b), (msgFile), (msgFileHandle)))
#define CMCloseMessageFile(b, msgFileHandle) ((b)->eft->closeMessageFile((b), (msgFileHandle)))

/* CMPIBrokerFT */
#define CBPrepareAttachThread(mb, c) ((mb)->bft->prepareAttachThread((mb), (c)))
/* The names bft and eft must never become macro parameters: the preprocessor would replace the
   member name in the expansion as well. This is why the short parameter names here can differ from
   those of the inline functions. */
#define CBAttachThread(mb, c) ((mb)->bft->attachThread((mb), (c)))
#define CBDetachThread(mb, c) ((mb)->bft->detachThread((mb), (c)))
#define CBDeliverIndication(mb, c, ns, ind) ((mb)->bft->deliverIndication((mb), (c), (ns), (ind)))
#define CBEnumInstanceNames(mb, c, op, rc) \
  ((mb)->bft->enumerateInstanceNames((mb), (c), (op), (rc)))
#define CBEnumInstances(mb, c, op, pr, rc) \
  ((mb)->bft->enumerateInstances((mb), (c), (op), (pr), (rc)))
#define CBGetInstance(mb, c, op, pr, rc) ((mb)->bft->getInstance((mb), (c), (op), (pr), (rc)))
#define CBCreateInstance(mb, c, op, inst, rc) \
  ((mb)->bft->createInstance((mb), (c), (op), (inst), (rc)))
#define CBModifyInstance(mb, c, op, inst, pr) \
  ((mb)->bft->modifyInstance((mb), (c), (op), (inst), (pr)))
#define CBDeleteInstance(mb, c, op) ((mb)->bft->deleteInstance((mb), (c), (op)))
#define CBExecQuery(mb, c, op, query, lang, rc) \
  ((mb)->bft->execQuery((mb), (c), (op), (query), (lang), (rc)))
/* The short names stand for the same positions as in the inline CBAssociators: acl and rcl are the
   association and result class, r and rr the two roles, pr the property list. Both forms must keep
   one order, or a caller would change its meaning with the build setting. */
#define CBAssociators(mb, c, op, acl, rcl, r, rr, pr, rc) \
  ((mb)->bft->associators((mb), (c), (op), (acl), (rcl), (r), (rr), (pr), (rc)))
#define CBAssociatorNames(mb, c, op, acl, rcl, r, rr, rc) \
  ((mb)->bft->associatorNames((mb), (c), (op), (acl), (rcl), (r), (rr), (rc)))
#define CBReferences(mb, c, op, rcl, r, pr, rc) \
  ((mb)->bft->references((mb), (c), (op), (rcl), (r), (pr), (rc)))
#define CBReferenceNames(mb, c, op, rcl, r, rc) \
  ((mb)->bft->referenceNames((mb), (c), (op), (rcl), (r), (rc)))
#define CBInvokeMethod(mb, c, op, m, in, out, rc) \
  ((mb)->bft->invokeMethod((mb), (c), (op), (m), (in), (out), (rc)))
/* The cast accepts whatever is given as v. Writing 5 instead of the address of a variable compiles
   here and makes address 5 the value pointer, while the inline form diagnoses it. */
#define CBSetProperty(mb, c, op, n, v, t) \
  ((mb)->bft->setProperty((mb), (c), (op), (n), (const CMPIValue*)(v), (t)))
#define CBGetProperty(mb, c, op, n, rc) ((mb)->bft->getProperty((mb), (c), (op), (n), (rc)))

/* CMPIInstance */
#define CMGetProperty(i, n, rc) ((i)->ft->getProperty((i), (n), (rc)))
#define CMGetPropertyAt(i, num, s, rc) ((i)->ft->getPropertyAt((i), (num), (s), (rc)))
/* Building in both forms is a useful check after changes: the inline form finds wrong pointer
   types, while this one shows arguments whose double evaluation matters. */
#define CMSetProperty(i, n, v, t) ((i)->ft->setProperty((i), (n), (const CMPIValue*)(v), (t)))
#define CMGetPropertyCount(i, rc) ((i)->ft->getPropertyCount((i), (rc)))
#define CMGetObjectPath(i, rc) ((i)->ft->getObjectPath((i), (rc)))
#define CMSetObjectPath(i, op) ((i)->ft->setObjectPath((i), (op)))
#define CMSetPropertyFilter(i, pl, k) ((i)->ft->setPropertyFilter((i), (pl), (k)))
#define CMSetPropertyWithOrigin(i, n, v, t, o) \
  ((i)->ft->setPropertyWithOrigin((i), (n), (const CMPIValue*)(v), (t), (o)))

/* CMPIObjectPath */
#define CMSetNameSpace(p, n) ((p)->ft->setNameSpace((p), (n)))
#define CMGetNameSpace(p, rc) ((p)->ft->getNameSpace((p), (rc)))
#define CMSetHostname(p, n) ((p)->ft->setHostname((p), (n)))
#define CMGetHostname(p, rc) ((p)->ft->getHostname((p), (rc)))
#define CMSetClassName(p, n) ((p)->ft->setClassName((p), (n)))
#define CMGetClassName(p, rc) ((p)->ft->getClassName((p), (rc)))
/* p, n, v and t are put in parentheses so that an argument such as a conditional expression stays
   whole. The cast would otherwise bind to its first operand only. */
#define CMAddKey(p, n, v, t) ((p)->ft->addKey((p), (n), (const CMPIValue*)(v), (t)))
#define CMGetKey(p, n, rc) ((p)->ft->getKey((p), (n), (rc)))
#define CMGetKeyAt(p, i, n, rc) ((p)->ft->getKeyAt((p), (i), (n), (rc)))
#define CMGetKeyCount(p, rc) ((p)->ft->getKeyCount((p), (rc)))
#define CMSetNameSpaceFromObjectPath(p, s) ((p)->ft->setNameSpaceFromObjectPath((p), (s)))
#define CMSetHostAndNameSpaceFromObjectPath(p, s) \
  ((p)->ft->setHostAndNameSpaceFromObjectPath((p), (s)))
#define CMGetClassQualifier(p, q, rc) ((p)->ft->getClassQualifier((p), (q), (rc)))
#define CMGetPropertyQualifier(p, pn, q, rc) ((p)->ft->getPropertyQualifier((p), (pn), (q), (rc)))
#define CMGetMethodQualifier(p, m, q, rc) ((p)->ft->getMethodQualifier((p), (m), (q), (rc)))
#define CMGetParameterQualifier(p, m, pn, q, rc) \
  ((p)->ft->getParameterQualifier((p), (m), (pn), (q), (rc)))
#define CMObjectPathToString(p, rc) ((p)->ft->toString((p), (rc)))

/* CMPIArgs */
#define CMAddArg(a, n, v, t) ((a)->ft->addArg((a), (n), (const CMPIValue*)(v), (t)))
#define CMGetArg(a, n, rc) ((a)->ft->getArg((a), (n), (rc)))
#define CMGetArgAt(a, p, n, rc) ((a)->ft->getArgAt((a), (p), (n), (rc)))
#define CMGetArgCount(a, rc) ((a)->ft->getArgCount((a), (rc)))

/* CMPIString */
#define CMGetCharsPtr(st, rc) ((st)->ft->getCharPtr((st), (rc)))

/* CMPIArray */
#define CMGetArrayCount(a, rc) ((a)->ft->getSize((a), (rc)))
#define CMGetArrayType(a, rc) ((a)->ft->getSimpleType((a), (rc)))
#define CMGetArrayElementAt(a, n, rc) ((a)->ft->getElementAt((a), (n), (rc)))
#define CMSetArrayElementAt(a, n, v, t) \
  ((a)->ft->setElementAt((a), (n), (const CMPIValue*)(v), (t)))

/* CMPIEnumeration */
#define CMGetNext(n, rc) ((n)->ft->getNext((n), (rc)))
#define CMHasNext(n, rc) ((n)->ft->hasNext((n), (rc)))
#define CMToArray(n, rc) ((n)->ft->toArray((n), (rc)))

/* CMPIDateTime */
#define CMGetBinaryFormat(d, rc) ((d)->ft->getBinaryFormat((d), (rc)))
#define CMGetStringFormat(d, rc) ((d)->ft->getStringFormat((d), (rc)))
#define CMIsInterval(d, rc) ((d)->ft->isInterval((d), (rc)))

/* CMPIContext */
#define CMGetContextEntry(c, n, rc) ((c)->ft->getEntry((c), (n), (rc)))
#define CMGetContextEntryAt(c, p, n, rc) ((c)->ft->getEntryAt((c), (p), (n), (rc)))
#define CMGetContextEntryCount(c, rc) ((c)->ft->getEntryCount((c), (rc)))
#define CMAddContextEntry(c, n, v, t) ((c)->ft->addEntry((c), (n), (const CMPIValue*)(v), (t)))

/* CMPIResult */
#define CMReturnData(r, v, t) ((r)->ft->returnData((r), (const CMPIValue*)(v), (t)))
#define CMReturnInstance(r, i) ((r)->ft->returnInstance((r), (i)))
#define CMReturnObjectPath(r, o) ((r)->ft->returnObjectPath((r), (o)))
#define CMReturnDone(r) ((r)->ft->returnDone((r)))
#define CMReturnError(r, e) ((r)->ft->returnError((r), (e)))

/* CMPISelectExp, CMPISelectCond, CMPISubCond, CMPIPredicate */
#define CMGetSelExpString(s, rc) ((s)->ft->getString((s), (rc)))
#define CMEvaluateSelExp(s, i, rc) ((s)->ft->evaluate((s), (i), (rc)))
#define CMEvaluateSelExpUsingAccessor(s, a, p, rc) \
  ((s)->ft->evaluateUsingAccessor((s), (a), (p), (rc)))
#define CMGetDoc(s, rc) ((s)->ft->getDOC((s), (rc)))
#define CMGetCod(s, rc) ((s)->ft->getCOD((s), (rc)))
/* c is the select condition and t the address of an int for the form, in the order of the inline
   function. */
#define CMGetSubCondCountAndType(c, t, rc) ((c)->ft->getCountAndType((c), (t), (rc)))
#define CMGetSubCondAt(c, p, rc) ((c)->ft->getSubCondAt((c), (p), (rc)))
#define CMGetPredicateCount(s, rc) ((s)->ft->getCount((s), (rc)))
#define CMGetPredicateAt(s, p, rc) ((s)->ft->getPredicateAt((s), (p), (rc)))
#define CMGetPredicate(s, n, rc) ((s)->ft->getPredicate((s), (n), (rc)))
/* Here n and v are the output pointers for the left and right operand, called lhs and rhs in the
   inline form. */
#define CMGetPredicateData(p, t, o, n, v) ((p)->ft->getData((p), (t), (o), (n), (v)))
#define CMEvaluatePredicateUsingAccessor(p, a, parm, rc) \
  ((p)->ft->evaluateUsingAccessor((p), (a), (parm), (rc)))

#endif /* CMPI_INLINE */

/* ================================================================================
 * MI stubs
 *
 * CM<Type>MIStub(pfx, pn, broker, hook) defines the MI function table from the
 * functions pfx<Operation>, in the order of the table (e.g. pfxCleanup,
 * pfxEnumInstanceNames, ... for an instance MI; pfxAssociationCleanup,
 * pfxAssociators, ...; pfxMethodCleanup, pfxInvokeMethod; pfxPropertyCleanup, ...;
 * pfxIndicationCleanup, pfxAuthorizeFilter, ...), and the exported factory
 * pn_Create_<Type>MI(const CMPIBroker*, const CMPIContext*, CMPIStatus*), which
 * stores the broker in the variable `broker`, sets *rc to CMPI_RC_OK, runs the
 * statement `hook` (CMNoHook for none) and returns the MI.
 * ============================================================================== */

#define CMNoHook

/* For pn Foo the table is named "instanceFoo" and the factory Foo_Create_InstanceMI. table and mi
   are static, so the returned pointer stays valid and every call returns the same object. The
   broker variable must be declared before the stub. hook runs after broker and *rc are set, so it
   can use them and replace the status. The fixed name instMIFT__ allows one instance stub per
   source file. */
#define CMInstanceMIStub(pfx, pn, broker, hook)                                           \
  static CMPIInstanceMIFT instMIFT__ = {                                                  \
      CMPICurrentVersion,     CMPICurrentVersion,  "instance" #pn,   pfx##Cleanup,        \
      pfx##EnumInstanceNames, pfx##EnumInstances,  pfx##GetInstance, pfx##CreateInstance, \
      pfx##ModifyInstance,    pfx##DeleteInstance, pfx##ExecQuery};                       \
  CMPI_EXTERN_C CMPI_EXPORT CMPIInstanceMI* pn##_Create_InstanceMI(                       \
      const CMPIBroker* brkr, const CMPIContext* ctx, CMPIStatus* rc) {                   \
    static CMPIInstanceMI mi = {NULL, &instMIFT__};                                       \
    (void)ctx;                                                                            \
    broker = brkr;                                                                        \
    CMSetStatus(rc, CMPI_RC_OK);                                                          \
    hook;                                                                                 \
    return &mi;                                                                           \
  }

/* Can stand beside CMInstanceMIStub in one source file with the same prefix, because the table and
   cleanup names differ: pfxAssociationCleanup here, pfxCleanup there. Both factories may store
   into one broker variable. pfxAssociators and pfxReferences return objects, the two Names
   functions return paths, and each must sit in its own slot. */
#define CMAssociationMIStub(pfx, pn, broker, hook)                                          \
  static CMPIAssociationMIFT assocMIFT__ = {                                                \
      CMPICurrentVersion, CMPICurrentVersion,   "association" #pn, pfx##AssociationCleanup, \
      pfx##Associators,   pfx##AssociatorNames, pfx##References,   pfx##ReferenceNames};    \
  CMPI_EXTERN_C CMPI_EXPORT CMPIAssociationMI* pn##_Create_AssociationMI(                   \
      const CMPIBroker* brkr, const CMPIContext* ctx, CMPIStatus* rc) {                     \
    static CMPIAssociationMI mi = {NULL, &assocMIFT__};                                     \
    (void)ctx;                                                                              \
    broker = brkr;                                                                          \
    CMSetStatus(rc, CMPI_RC_OK);                                                            \
    hook;                                                                                   \
    return &mi;                                                                             \
  }

/* There is a single entry for all methods of the class, so pfxInvokeMethod has to tell them apart
   by the method name it receives. pn is used with # and ##, so it is not macro-expanded: write the
   provider name itself, not a macro that stands for it. */
#define CMMethodMIStub(pfx, pn, broker, hook)                                               \
  static CMPIMethodMIFT methMIFT__ = {CMPICurrentVersion, CMPICurrentVersion, "method" #pn, \
                                      pfx##MethodCleanup, pfx##InvokeMethod};               \
  CMPI_EXTERN_C CMPI_EXPORT CMPIMethodMI* pn##_Create_MethodMI(                             \
      const CMPIBroker* brkr, const CMPIContext* ctx, CMPIStatus* rc) {                     \
    static CMPIMethodMI mi = {NULL, &methMIFT__};                                           \
    (void)ctx;                                                                              \
    broker = brkr;                                                                          \
    CMSetStatus(rc, CMPI_RC_OK);                                                            \
    hook;                                                                                   \
    return &mi;                                                                             \
  }

/* The setter comes before the getter, and pfxSetPropertyWithOrigin takes the last slot. All four
   functions must be declared before the stub, even those that only return an unsupported status,
   because the initializer refers to each by name. */
#define CMPropertyMIStub(pfx, pn, broker, hook)                         \
  static CMPIPropertyMIFT propMIFT__ = {                                \
      CMPICurrentVersion,        CMPICurrentVersion, "property" #pn,    \
      pfx##PropertyCleanup,      pfx##SetProperty,   pfx##GetProperty,  \
      pfx##SetPropertyWithOrigin};                                      \
  CMPI_EXTERN_C CMPI_EXPORT CMPIPropertyMI* pn##_Create_PropertyMI(     \
      const CMPIBroker* brkr, const CMPIContext* ctx, CMPIStatus* rc) { \
    static CMPIPropertyMI mi = {NULL, &propMIFT__};                     \
    (void)ctx;                                                          \
    broker = brkr;                                                      \
    CMSetStatus(rc, CMPI_RC_OK);                                        \
    hook;                                                               \
    return &mi;                                                         \
  }

/* The spelling pfxDeActivateFilter, with a capital A, is required because the name is pasted
   together. Enable and disable have the same signature, as do activate and deactivate, so a swap
   in this table would compile and reverse their effect. A hook with a comma outside parentheses
   would be split into two macro arguments; put such code into a function and call that. */
#define CMIndicationMIStub(pfx, pn, broker, hook)                                                  \
  static CMPIIndicationMIFT indMIFT__ = {                                                          \
      CMPICurrentVersion,     CMPICurrentVersion,     "indication" #pn,    pfx##IndicationCleanup, \
      pfx##AuthorizeFilter,   pfx##MustPoll,          pfx##ActivateFilter, pfx##DeActivateFilter,  \
      pfx##EnableIndications, pfx##DisableIndications};                                            \
  CMPI_EXTERN_C CMPI_EXPORT CMPIIndicationMI* pn##_Create_IndicationMI(                            \
      const CMPIBroker* brkr, const CMPIContext* ctx, CMPIStatus* rc) {                            \
    static CMPIIndicationMI mi = {NULL, &indMIFT__};                                               \
    (void)ctx;                                                                                     \
    broker = brkr;                                                                                 \
    CMSetStatus(rc, CMPI_RC_OK);                                                                   \
    hook;                                                                                          \
    return &mi;                                                                                    \
  }

#endif /* _CMPIMACS_H_ */
