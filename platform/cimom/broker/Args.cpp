/*
 * Implements the CMPIArgs function table over a list of named values. Each entry first turns the
 * handle into its ArgsObj and reports CMPI_RC_ERR_INVALID_HANDLE if that fails; the storing and
 * lookup are left to the shared named-value helpers. newArgs starts an empty list in the thread's
 * innermost arena.
 */
#include "Args.h"

#include "NamedEntries.h"

namespace cimom::detail {

namespace {

CMPIStatus addArg(const CMPIArgs* as, const char* name, const CMPIValue* value, CMPIType type) {
  ArgsObj* obj = ArgsObj::of(as);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  return storeNamed(obj->data, name, value, type);
}

CMPIData getArg(const CMPIArgs* as, const char* name, CMPIStatus* rc) {
  ArgsObj* obj = ArgsObj::of(as);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamed(obj->data, name, CMPI_RC_ERR_NO_SUCH_PROPERTY, rc);
}

CMPIData getArgAt(const CMPIArgs* as, CMPICount index, CMPIString** name, CMPIStatus* rc) {
  ArgsObj* obj = ArgsObj::of(as);
  if (obj == nullptr) {
    // The name is cleared on this path too, so that the caller does not read a pointer that was
    // never set.
    if (name != nullptr) {
      *name = nullptr;
    }
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamedAt(obj->data, index, name, rc);
}

CMPICount getArgCount(const CMPIArgs* as, CMPIStatus* rc) {
  ArgsObj* obj = ArgsObj::of(as);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return static_cast<CMPICount>(obj->data.size());
}

}  // namespace

// Filled by position, so the order must follow the members of CMPIArgsFT.
const CMPIArgsFT kArgsFT = {
    kFtVersion,
    releaseEntry<ArgsObj, CMPIArgs>,
    cloneEntry<ArgsObj, CMPIArgs>,
    addArg,
    getArg,
    getArgAt,
    getArgCount,
};

CMPIArgs* newArgs() {
  return adopt(new ArgsObj(NamedValues()));
}

}  // namespace cimom::detail
