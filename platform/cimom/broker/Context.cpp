/*
 * Reads and extends the list of named values behind a CMPIContext. The accessors first turn the
 * pointer into its ContextObj and report CMPI_RC_ERR_INVALID_HANDLE if that gives null, then leave
 * lookup and storage to the named-value helpers. These fill in the status themselves, while the
 * count sets its own.
 */
#include "Context.h"

#include "NamedEntries.h"

namespace cimom::detail {

namespace {

CMPIData getEntry(const CMPIContext* ctx, const char* name, CMPIStatus* rc) {
  ContextObj* obj = ContextObj::of(ctx);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamed(obj->data, name, CMPI_RC_ERR_NO_SUCH_PROPERTY, rc);
}

CMPIData getEntryAt(const CMPIContext* ctx, CMPICount index, CMPIString** name, CMPIStatus* rc) {
  ContextObj* obj = ContextObj::of(ctx);
  if (obj == nullptr) {
    // Cleared on this path too, so a caller that ignores rc does not read an unset pointer.
    if (name != nullptr) {
      *name = nullptr;
    }
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return badData();
  }
  return lookupNamedAt(obj->data, index, name, rc);
}

CMPICount getEntryCount(const CMPIContext* ctx, CMPIStatus* rc) {
  ContextObj* obj = ContextObj::of(ctx);
  if (obj == nullptr) {
    setStatus(rc, CMPI_RC_ERR_INVALID_HANDLE);
    return 0;
  }
  setStatus(rc, CMPI_RC_OK);
  return static_cast<CMPICount>(obj->data.size());
}

CMPIStatus addEntry(const CMPIContext* ctx, const char* name, const CMPIValue* value,
                    CMPIType type) {
  ContextObj* obj = ContextObj::of(ctx);
  if (obj == nullptr) {
    return makeStatus(CMPI_RC_ERR_INVALID_HANDLE);
  }
  return storeNamed(obj->data, name, value, type);
}

}  // namespace

const CMPIContextFT kContextFT = {
    kFtVersion,
    releaseEntry<ContextObj, CMPIContext>,
    cloneEntry<ContextObj, CMPIContext>,
    getEntry,
    getEntryAt,
    getEntryCount,
    addEntry,
};

// There is no adopt() call here, unlike in newDateTime, so the caller has to release the result.
CMPIContext* makeContext() {
  auto* obj = new ContextObj(NamedValues());
  CMPIValue flags;
  flags.uint32 = 0;
  storeNamed(obj->data, CMPIInvocationFlags, &flags, CMPI_uint32);
  return &obj->cmpi;
}

}  // namespace cimom::detail
