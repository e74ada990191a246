// Compile test of the CMPI headers in C++17 (-Wall -Wextra -pedantic -Werror): a tiny
// provider with instance, method and property MIs written with the macros of
// cmpimacs.h. Built twice: with the inline wrappers (default) and with
// -DCMPI_NO_INLINE (the macro wrappers). It is compiled, never run.
#include <cmpidt.h>
#include <cmpift.h>
#include <cmpimacs.h>
#include <cmpios.h>

#include <cstring>
#include <string>
#include <type_traits>

// Checks a few CMPI type facts at build time, then uses the header macros in enough forms for a
// wrong expansion to stop the build. The handlers share g_broker, which they need for making
// objects and for calling back into the broker. Results go out through the CMPIResult handle and
// are closed by CMReturnDone, while the returned CMPIStatus carries success or failure. The stub
// macros at the end tie the handlers into function tables and generate the factory functions that
// fill in g_broker.
static_assert(std::is_same<CMPIType, unsigned short>::value, "CMPIType");
// decltype on a plain member access gives the member's declared type, so this compares with
// CMPIValue exactly, with no reference added.
static_assert(std::is_same<decltype(CMPIData{}.value), CMPIValue>::value, "CMPIData::value");
static_assert(sizeof(CMPIBoolean) == 1 && sizeof(CMPIChar16) == 2, "basic types");

namespace {

// Null until a factory generated by the stub macros stores the broker it receives, so no handler
// can do its work before that.
const CMPIBroker* g_broker = nullptr;

// A null object and a null character pointer both become empty text; the second needs its own test
// because building a std::string from a null pointer is undefined.
std::string to_string(const CMPIString* s) {
  if (CMIsNullObject(s)) return {};
  const char* chars = CMGetCharsPtr(s, nullptr);
  return chars ? chars : "";
}

// ---- instance MI ----------------------------------------------------------------

CMPIStatus CxxCleanup(CMPIInstanceMI*, const CMPIContext*, CMPIBoolean) {
  CMReturn(CMPI_RC_OK);
}

CMPIStatus CxxEnumInstanceNames(CMPIInstanceMI*, const CMPIContext*, const CMPIResult* rslt,
                                const CMPIObjectPath* ref) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  CMPIObjectPath* op =
      CMNewObjectPath(g_broker, to_string(CMGetNameSpace(ref, &rc)).c_str(), "ZEL_Cxx", &rc);
  // The value is passed by address and read according to its type tag, so the variable must be
  // exactly as wide as CMPI_uint64 says.
  const CMPIUint64 id = 7;
  CMAddKey(op, "Id", &id, CMPI_uint64);
  CMReturnObjectPath(rslt, op);
  CMReturnDone(rslt);
  return rc;
}

CMPIStatus CxxEnumInstances(CMPIInstanceMI*, const CMPIContext* ctx, const CMPIResult* rslt,
                            const CMPIObjectPath* ref, const char** properties) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  CMPIData principal = CMGetContextEntry(ctx, CMPIPrincipal, &rc);
  CMPIInstance* inst = CMNewInstance(g_broker, ref, &rc);
  const std::string user = CMIsNullValue(principal) ? "" : to_string(principal.value.string);
  // With CMPI_chars the character pointer itself is passed, not the address of a variable holding
  // it, unlike &load below.
  CMSetProperty(inst, "User", user.c_str(), CMPI_chars);
  CMPIReal64 load = 0.5;
  CMSetProperty(inst, "Load", &load, CMPI_real64);
  CMPIValue v{};
  // The 1 is the interval flag, so this is a duration of zero microseconds and not a point in
  // time.
  v.dateTime = CMNewDateTimeFromBinary(g_broker, 0, 1, &rc);
  CMSetPropertyWithOrigin(inst, "Uptime", &v, CMPI_dateTime, "ZEL_Base");
  if (properties != nullptr) CMSetPropertyFilter(inst, properties, nullptr);
  CMReturnInstance(rslt, inst);
  CMReturnDone(rslt);
  return rc;
}

CMPIStatus CxxGetInstance(CMPIInstanceMI*, const CMPIContext*, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const char**) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  CMPIData id = CMGetKey(op, "Id", &rc);
  // A failed lookup or a null key ends as not found, before the key's state and type are
  // inspected.
  if (rc.rc != CMPI_RC_OK || CMIsNullValue(id)) CMReturn(CMPI_RC_ERR_NOT_FOUND);
  if (!CMIsKeyValue(id) || CMIsArray(id)) {
    CMReturnWithChars(g_broker, CMPI_RC_ERR_INVALID_PARAMETER, "bad key");
  }
  CMPIInstance* inst = CMNewInstance(g_broker, op, &rc);
  CMSetObjectPath(inst, op);
  CMReturnInstance(rslt, inst);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

CMPIStatus CxxCreateInstance(CMPIInstanceMI*, const CMPIContext*, const CMPIResult* rslt,
                             const CMPIObjectPath*, const CMPIInstance* inst) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  for (CMPICount i = 0, n = CMGetPropertyCount(inst, &rc); i < n; ++i) {
    CMPIString* name = nullptr;
    CMPIData d = CMGetPropertyAt(inst, i, &name, &rc);
    if (CMIsArray(d)) {
      for (CMPICount j = 0; j < CMGetArrayCount(d.value.array, &rc); ++j) {
        (void)CMGetArrayElementAt(d.value.array, j, &rc);
      }
    }
  }
  CMPIObjectPath* op = CMGetObjectPath(inst, &rc);
  CMSetHostname(op, "localhost");
  std::string host = to_string(CMGetHostname(op, &rc));
  (void)host;
  CMReturnObjectPath(rslt, op);
  CMReturnDone(rslt);
  return rc;
}

CMPIStatus CxxModifyInstance(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                             const CMPIObjectPath*, const CMPIInstance*, const char**) {
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

CMPIStatus CxxDeleteInstance(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                             const CMPIObjectPath* op) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  CMPIObjectPath* copy = CMClone(op, &rc);
  // The clone belongs to this function, so it has to be released here; a null clone is skipped.
  if (!CMIsNullObject(copy)) CMRelease(copy);
  // Replaces whatever status CMClone left in rc, so the caller gets "read-only" whether or not the
  // clone worked.
  CMSetStatusWithChars(g_broker, &rc, CMPI_RC_ERR_NOT_SUPPORTED, "read-only");
  return rc;
}

CMPIStatus CxxExecQuery(CMPIInstanceMI*, const CMPIContext*, const CMPIResult*,
                        const CMPIObjectPath*, const char*, const char*) {
  CMPIStatus rc;
  // Fills in both the code and the message pointer, which is why rc can be declared without an
  // initializer.
  CMSetStatus(&rc, CMPI_RC_ERR_NOT_SUPPORTED);
  return rc;
}

// ---- method MI ------------------------------------------------------------------

CMPIStatus CxxMethodCleanup(CMPIMethodMI*, const CMPIContext*, CMPIBoolean) {
  CMReturn(CMPI_RC_OK);
}

// Dispatches on the method name: "Now" and "List" are answered here, and another name is forwarded
// to the object given in the Target argument. The return value goes through rslt and output
// arguments through out, so both are filled before CMReturnDone.
CMPIStatus CxxInvokeMethod(CMPIMethodMI*, const CMPIContext* ctx, const CMPIResult* rslt,
                           const CMPIObjectPath* op, const char* method, const CMPIArgs* in,
                           CMPIArgs* out) {
  CMPIStatus rc{CMPI_RC_OK, nullptr};
  if (std::strcmp(method, "Now") == 0) {
    CMPIDateTime* now = CMNewDateTime(g_broker, &rc);
    CMPIUint64 usec = CMGetBinaryFormat(now, &rc);
    CMPIString* text = CMGetStringFormat(now, &rc);
    CMPIBoolean interval = CMIsInterval(now, &rc);
    (void)text;
    (void)interval;
    CMAddArg(out, "Microseconds", &usec, CMPI_uint64);
    CMReturnData(rslt, &now, CMPI_dateTime);
  } else if (std::strcmp(method, "List") == 0) {
    // Elements are typed CMPI_ref; the finished array is added below as CMPI_refA, the same type
    // with the array bit set.
    CMPIArray* arr = CMNewArray(g_broker, 0, CMPI_ref, &rc);
    CMPIEnumeration* en = CBEnumInstances(g_broker, ctx, op, nullptr, &rc);
    // Testing en on each round keeps CMHasNext away from a null enumeration; the path list then
    // stays empty. The counter i doubles as the array index.
    for (CMPICount i = 0; en != nullptr && CMHasNext(en, &rc); ++i) {
      CMPIData d = CMGetNext(en, &rc);
      CMPIObjectPath* path = CMGetObjectPath(d.value.inst, &rc);
      CMSetArrayElementAt(arr, i, &path, CMPI_ref);
    }
    CMAddArg(out, "Paths", &arr, CMPI_refA);
    CMPIUint32 n = CMGetArrayCount(arr, &rc);
    CMReturnData(rslt, &n, CMPI_uint32);
  } else {
    CMPIData arg = CMGetArg(in, "Target", &rc);
    // The value is a union, so the type must be checked before value.ref is read as an object
    // path.
    if (arg.type != CMPI_ref) CMReturn(CMPI_RC_ERR_INVALID_PARAMETER);
    CMPIData r = CBInvokeMethod(g_broker, ctx, arg.value.ref, method, in, out, &rc);
    CMPIInstance* inst = CBGetInstance(g_broker, ctx, arg.value.ref, nullptr, &rc);
    (void)inst;
    CMReturnData(rslt, &r.value, r.type);
  }
  CMReturnDone(rslt);
  return rc;
}

// ---- property MI ----------------------------------------------------------------

CMPIStatus CxxPropertyCleanup(CMPIPropertyMI*, const CMPIContext*, CMPIBoolean) {
  CMReturn(CMPI_RC_OK);
}

CMPIStatus CxxSetProperty(CMPIPropertyMI*, const CMPIContext*, const CMPIResult*,
                          const CMPIObjectPath*, const char*, const CMPIData data) {
  // A string is accepted without being stored; a value tagged CMPI_uint32, for example, is refused
  // as a type mismatch.
  if (data.type != CMPI_string) CMReturn(CMPI_RC_ERR_TYPE_MISMATCH);
  CMReturn(CMPI_RC_OK);
}

CMPIStatus CxxGetProperty(CMPIPropertyMI*, const CMPIContext*, const CMPIResult* rslt,
                          const CMPIObjectPath*, const char* name) {
  CMReturnData(rslt, name, CMPI_chars);
  CMReturnDone(rslt);
  CMReturn(CMPI_RC_OK);
}

CMPIStatus CxxSetPropertyWithOrigin(CMPIPropertyMI*, const CMPIContext*, const CMPIResult*,
                                    const CMPIObjectPath*, const char*, const CMPIData,
                                    const char*) {
  CMReturn(CMPI_RC_ERR_NOT_SUPPORTED);
}

}  // namespace

// The stubs paste the prefix Cxx onto fixed suffixes to find their handlers, so renaming one, such
// as CxxMethodCleanup, breaks the build. ZEL_Cxx becomes the start of the factory names, as in
// ZEL_Cxx_Create_InstanceMI.
CMInstanceMIStub(Cxx, ZEL_Cxx, g_broker, CMNoHook) CMMethodMIStub(Cxx, ZEL_Cxx, g_broker, CMNoHook)
    CMPropertyMIStub(Cxx, ZEL_Cxx, g_broker, CMNoHook)
