// The broker's up-call table (CMPIBrokerFT): thread registration, and the
// up-calls that the installed cimom::Upcalls serves. Up-calls the object
// manager does not offer fail with CMPI_RC_ERR_NOT_SUPPORTED.
#include "BrokerCore.h"
#include "Context.h"

namespace cimom::detail {

namespace {

// Reported to providers as the first member of the up-call table.
constexpr unsigned kCapabilities = CMPI_MB_BasicRead | CMPI_MB_Indications |
                                   CMPI_MB_OSEncapsulationSupport | CMPI_MB_Supports_IndicationMI |
                                   CMPI_MB_Supports_MemEnhancements |
                                   CMPI_MB_Supports_Extended_Error;

// The handler of an up-call from a valid broker with valid arguments: null
// with *rc set when the broker or an argument is not valid or there is no
// handler.
Upcalls* handlerOf(const CMPIBroker* mb, bool argumentsValid, CMPIrc* rc) {
  BrokerCore* core = BrokerCore::of(mb);
  // Checked before the handler, so a bad argument gives CMPI_RC_ERR_INVALID_PARAMETER even when no
  // handler is installed.
  if (core == nullptr || !argumentsValid) {
    *rc = CMPI_RC_ERR_INVALID_PARAMETER;
    return nullptr;
  }
  // Loaded once, so the pointer tested is the pointer returned even if setUpcalls swaps it
  // meanwhile. Nothing here holds on to the handler, so it must outlive the up-calls already using
  // it.
  Upcalls* upcalls = core->upcalls.load(std::memory_order_acquire);
  *rc = upcalls != nullptr ? CMPI_RC_OK : CMPI_RC_ERR_NOT_SUPPORTED;
  return upcalls;
}

// An invalid broker is still told apart from a call that is merely not offered.
CMPIrc unsupported(const CMPIBroker* mb) {
  return BrokerCore::of(mb) != nullptr ? CMPI_RC_ERR_NOT_SUPPORTED : CMPI_RC_ERR_INVALID_PARAMETER;
}

// Hands out a clone because the caller's context may end with its scope before the new thread is
// done. Clones belong to no arena, so whoever holds this one must release it. There is no status
// to fill, so null is the only sign of failure.
CMPIContext* prepareAttachThread(const CMPIBroker* mb, const CMPIContext* ctx) {
  if (BrokerCore::of(mb) == nullptr || ContextObj::of(ctx) == nullptr) {
    return nullptr;
  }
  return cloneEntry<ContextObj>(ctx, nullptr);
}

// Attaching sets up no state for the thread; the call only checks its arguments. The context is
// tested for null alone, not for being one of this broker's contexts as in prepareAttachThread.
CMPIStatus attachThread(const CMPIBroker* mb, const CMPIContext* ctx) {
  const bool valid = BrokerCore::of(mb) != nullptr && ctx != nullptr;
  return makeStatus(valid ? CMPI_RC_OK : CMPI_RC_ERR_INVALID_PARAMETER);
}

CMPIStatus detachThread(const CMPIBroker* mb, const CMPIContext* ctx) {
  // There is nothing to undo, so the same check serves. The context is not released here.
  return attachThread(mb, ctx);
}

CMPIStatus deliverIndication(const CMPIBroker* mb, const CMPIContext* ctx, const char* ns,
                             const CMPIInstance* ind) {
  CMPIrc rc = CMPI_RC_OK;
  Upcalls* upcalls = handlerOf(mb, ctx != nullptr && ns != nullptr && ind != nullptr, &rc);
  if (upcalls == nullptr) {
    return makeStatus(rc);
  }
  try {
    return upcalls->deliverIndication(ctx, ns, ind);
  } catch (...) {
    return makeStatus(CMPI_RC_ERR_FAILED);
  }
}

CMPIEnumeration* enumerateInstances(const CMPIBroker* mb, const CMPIContext* ctx,
                                    const CMPIObjectPath* op, const char** properties,
                                    CMPIStatus* rc) {
  CMPIrc code = CMPI_RC_OK;
  // The property list is not checked but passed on as it came, so the handler has to cope with
  // null.
  Upcalls* upcalls = handlerOf(mb, ctx != nullptr && op != nullptr, &code);
  if (upcalls == nullptr) {
    setStatus(rc, code);
    return nullptr;
  }
  // The handler writes to this local status, so it gets a valid pointer even when the provider
  // passed a null rc. It starts as OK, which makes a handler that leaves it alone report success.
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  CMPIEnumeration* result = nullptr;
  try {
    result = upcalls->enumerateInstances(ctx, op, properties, &status);
  } catch (...) {
    // The assignment of the result never happened, so null is returned along with this status.
    status = makeStatus(CMPI_RC_ERR_FAILED);
  }
  if (rc != nullptr) {
    *rc = status;
  }
  return result;
}

CMPIInstance* getInstance(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIObjectPath* op,
                          const char** properties, CMPIStatus* rc) {
  CMPIrc code = CMPI_RC_OK;
  // Same path as enumerateInstances: the code of handlerOf covers failures before the handler is
  // reached, and the local status covers those after.
  Upcalls* upcalls = handlerOf(mb, ctx != nullptr && op != nullptr, &code);
  if (upcalls == nullptr) {
    setStatus(rc, code);
    return nullptr;
  }
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  CMPIInstance* result = nullptr;
  try {
    result = upcalls->getInstance(ctx, op, properties, &status);
  } catch (...) {
    status = makeStatus(CMPI_RC_ERR_FAILED);
  }
  if (rc != nullptr) {
    *rc = status;
  }
  return result;
}

CMPIData invokeMethod(const CMPIBroker* mb, const CMPIContext* ctx, const CMPIObjectPath* op,
                      const char* method, const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) {
  CMPIrc code = CMPI_RC_OK;
  // Both argument lists are required, so a method without parameters still needs empty CMPIArgs
  // for in and out.
  const bool valid =
      ctx != nullptr && op != nullptr && method != nullptr && in != nullptr && out != nullptr;
  Upcalls* upcalls = handlerOf(mb, valid, &code);
  if (upcalls == nullptr) {
    setStatus(rc, code);
    return badData();
  }
  CMPIStatus status = makeStatus(CMPI_RC_OK);
  // Preset so that a throwing handler leaves the caller with bad data and not an uninitialized
  // value.
  CMPIData result = badData();
  try {
    result = upcalls->invokeMethod(ctx, op, method, in, out, &status);
  } catch (...) {
    status = makeStatus(CMPI_RC_ERR_FAILED);
  }
  if (rc != nullptr) {
    *rc = status;
  }
  return result;
}

// From here to getProperty the entries look only at the broker. They exist so that a provider gets
// a status from them rather than calling through a null pointer.
CMPIEnumeration* enumerateInstanceNames(const CMPIBroker* mb, const CMPIContext*,
                                        const CMPIObjectPath*, CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIObjectPath* createInstance(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                               const CMPIInstance*, CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIStatus modifyInstance(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                          const CMPIInstance*, const char**) {
  // Entries that return a CMPIStatus have no rc parameter, so the code travels in the return
  // value.
  return makeStatus(unsupported(mb));
}

CMPIStatus deleteInstance(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*) {
  return makeStatus(unsupported(mb));
}

CMPIEnumeration* execQuery(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                           const char*, const char*, CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIEnumeration* associators(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                             const char*, const char*, const char*, const char*, const char**,
                             CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIEnumeration* associatorNames(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                                 const char*, const char*, const char*, const char*,
                                 CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIEnumeration* references(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                            const char*, const char*, const char**, CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIEnumeration* referenceNames(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*,
                                const char*, const char*, CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  return nullptr;
}

CMPIStatus setProperty(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*, const char*,
                       const CMPIValue*, CMPIType) {
  return makeStatus(unsupported(mb));
}

CMPIData getProperty(const CMPIBroker* mb, const CMPIContext*, const CMPIObjectPath*, const char*,
                     CMPIStatus* rc) {
  setStatus(rc, unsupported(mb));
  // CMPIData cannot be null like the pointers above, so the failure is marked in the data as well
  // as in rc.
  return badData();
}

}  // namespace

// Returns a table by value, so each BrokerCore can clear entries in its own copy without touching
// another broker's.
CMPIBrokerFT brokerTable(CMPIVersion version) {
  // Filled by position in the order of CMPIBrokerFT's members, read row by row across both
  // columns. Entries with the same signature, such as attachThread and detachThread, would compile
  // even if swapped.
  return CMPIBrokerFT{
      kCapabilities,     version,
      "cimhost",         prepareAttachThread,
      attachThread,      detachThread,
      deliverIndication, enumerateInstanceNames,
      getInstance,       createInstance,
      modifyInstance,    deleteInstance,
      execQuery,         enumerateInstances,
      associators,       associatorNames,
      references,        referenceNames,
      invokeMethod,      setProperty,
      getProperty,
  };
}

}  // namespace cimom::detail
