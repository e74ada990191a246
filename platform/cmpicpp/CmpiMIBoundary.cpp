// The C boundary: the entries of the four MI function tables.
//
// Every entry recovers the interface object through the MI's record and link
// (see CmpiMILink.h; an MI of a provider already cleaned up answers
// CMPI_RC_ERR_FAILED and calls nothing), rejects a null context,
// object path or result (and a null instance for create and modify) with
// CMPI_RC_ERR_INVALID_PARAMETER, passes null names and property lists on as the
// empty name and "all", calls the provider's operation and, on a normal return,
// finishes the result with returnDone. A thrown CmpiStatus becomes that status
// (its message a CMPIString from the broker's newString when the broker has it),
// a std::exception becomes CMPI_RC_ERR_FAILED with what(), anything else
// CMPI_RC_ERR_FAILED. Every entry runs in a RequestScope, so the call is one request
// of the library (its log lines are written out when it returns). No exception leaves an entry.
// Entries keep no state of their own, so they are re-entrant.
#include "CmpiCpp/CmpiAssociationProvider.h"
#include "CmpiCpp/CmpiCall.h"
#include "CmpiCpp/CmpiIndicationProvider.h"
#include "CmpiCpp/CmpiInstanceProvider.h"
#include "CmpiCpp/CmpiMIFunctionTables.h"
#include "CmpiCpp/CmpiMethodProvider.h"
#include "CmpiMILink.h"
#include "RequestScope.h"

#include <exception>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace CmpiCpp {
namespace {

// The status the CIMOM receives; never throws.
CMPIStatus statusOf(const CMPIBroker* handle, int rc, const char* msg) noexcept {
  // The code is set before anything that can fail, so the CIMOM gets the right rc even when the
  // message cannot be made.
  CMPIStatus status = detail::okStatus();
  status.rc = static_cast<CMPIrc>(rc);
  // Without a broker there is nothing to make a CMPIString with, and an empty message is not worth
  // a call; the code then goes out alone.
  if (handle == nullptr || msg == nullptr || *msg == '\0') return status;
  try {
    const CmpiBroker broker(handle);
    if (broker.has(&CMPIBrokerEncFT::newString)) {
      // A failure of newString is ignored on purpose: the status being built describes the
      // original error, which must not be replaced by this one.
      CMPIStatus ignored = detail::okStatus();
      status.msg = broker.call(&CMPIBrokerEncFT::newString, "newString", msg, &ignored);
    }
  } catch (...) {
    // noexcept would end the process if an exception left this function, so a failure while making
    // the message only costs the message.
    status.msg = nullptr;
  }
  return status;
}

constexpr const char* kCleanedUp = "the provider has been cleaned up";

// Runs `body`, mapping every exception to a status.
template <class Body>
CMPIStatus mapped(const CMPIBroker* broker, Body&& body) noexcept {
  // Declared outside the try block so that it outlives the handlers: the newString call that
  // builds an error message still belongs to the same request.
  const RequestScope request;
  try {
    body();
    return detail::okStatus();
  } catch (const CmpiStatus& status) {
    // This handler stands first so that a provider's own code, such as CMPI_RC_ERR_NOT_FOUND, is
    // kept; the general handlers below would answer CMPI_RC_ERR_FAILED.
    return statusOf(broker, status.getRC(), status.getMsg().c_str());
  } catch (const std::exception& error) {
    return statusOf(broker, CMPI_RC_ERR_FAILED, error.what());
  } catch (...) {
    return statusOf(broker, CMPI_RC_ERR_FAILED, "unknown exception");
  }
}

// Runs `body` on the interface object behind `mi` while its provider is linked,
// mapping every exception.
template <class Interface, class MI, class Body>
CMPIStatus guarded(MI* mi, Body&& body) noexcept {
  detail::MIRecord<MI>* record = detail::recordOf(mi);
  if (record == nullptr || record->link == nullptr) {
    // The broker is reached through the link, so at this point there is none to make a message
    // with and only the code is returned.
    return statusOf(nullptr, CMPI_RC_ERR_INVALID_PARAMETER, nullptr);
  }
  detail::ProviderLink& link = *record->link;
  // The shared lock is held until the provider's operation has returned. Operations can therefore
  // run side by side, while a cleanup, which takes the lock exclusively, waits for them.
  std::shared_lock<std::shared_mutex> gate(link.gate);
  // The provider must be tested under the gate: tested earlier, a cleanup could finish between the
  // test and the call.
  if (link.provider.load() == nullptr) return statusOf(link.broker, CMPI_RC_ERR_FAILED, kCleanedUp);
  // The cast is not checked at run time, so the Interface an entry names must be the one this kind
  // of MI was recorded with.
  Interface& self = *static_cast<Interface*>(record->self);
  return mapped(link.broker, [&] { body(self); });
}

// A cleanup through `mi`: counted, and forwarded to the provider when it was the
// last hand-out or `terminating` is set; then the provider is released. A
// cleanup of a provider already cleaned up does nothing.
template <class MI>
CMPIStatus cleanupEntry(MI* mi, const CMPIContext* ctx, CMPIBoolean terminating) noexcept {
  detail::MIRecord<MI>* record = detail::recordOf(mi);
  if (record == nullptr || record->link == nullptr) {
    return statusOf(nullptr, CMPI_RC_ERR_INVALID_PARAMETER, nullptr);
  }
  detail::ProviderLink& link = *record->link;
  // Tested before the gate and the count, so a refused cleanup does not use up a hand-out.
  if (ctx == nullptr) return statusOf(link.broker, CMPI_RC_ERR_INVALID_PARAMETER, "null context");
  std::unique_lock<std::shared_mutex> gate(link.gate);  // waits for calls in progress
  CmpiProvider* provider = link.provider.load();
  // The order matters: for a provider already cleaned up, closeOnCleanup() is not called and
  // nothing is counted. With three hand-outs and `terminating` unset, the first two cleanups
  // return OK here and the third goes on; with `terminating` set, the first one goes on.
  if (provider == nullptr || !detail::closeOnCleanup(link, terminating != 0)) {
    return detail::okStatus();
  }
  // An exception from the provider's cleanup becomes the returned status and does not stop the
  // release below.
  const CMPIStatus status =
      mapped(link.broker, [&] { provider->cleanup(CmpiContext(ctx), terminating != 0); });
  // The gate is given up before the release, so the lock is not held while the provider may be
  // destroyed. Calls that get the gate from now on find the provider closed.
  gate.unlock();
  // No MI reaches the provider any more: the library may destroy it.
  detail::ProviderAccess::released(*provider);
  // The status was complete before the release, so returning it needs nothing of the provider.
  return status;
}

// Returns its argument, so the check can stand inside the expression that uses the pointer. It
// throws and must therefore run within guarded(), which turns the exception into
// CMPI_RC_ERR_INVALID_PARAMETER with a text such as "null context".
template <class T>
const T* required(const T* argument, const char* what) {
  if (argument == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, std::string("null ") + what);
  }
  return argument;
}

// The null test has to come first, because the wrapper is built directly on the pointer.
CmpiContext contextOf(const CMPIContext* ctx) {
  return CmpiContext(required(ctx, "context"));
}

CmpiObjectPath pathOf(const CMPIObjectPath* op) {
  // The path remains the CIMOM's: a provider that wants to keep it after the call needs a clone,
  // since a copy of a borrowed handle does not own the object.
  return CmpiObjectPath::borrow(required(op, "object path"));
}

// Used in two ways: to feed a result wrapper, or alone for its check in operations that hand no
// result object to the provider.
const CMPIResult* resultOf(const CMPIResult* rslt) {
  return required(rslt, "result");
}

// Tells the CIMOM that the result is complete. It stands last in the entries, so an exception from
// the provider skips it and the call ends with the error status; a failure of returnDone itself
// also becomes the status.
void finish(const CMPIResult* rslt) {
  detail::check(detail::call(rslt, &CMPIResultFT::returnDone, "CMPIResultFT.returnDone"));
}

// ---- instance MI ----------------------------------------------------------------

CMPIStatus instanceCleanup(CMPIInstanceMI* mi, const CMPIContext* ctx, CMPIBoolean terminating) {
  // The four MI types need entries of their own because their function tables have different
  // signatures; the work is the same and keyed by the MI's record.
  return cleanupEntry(mi, ctx, terminating);
}

// Pattern of the operations below: the arguments are checked and wrapped in the order context,
// path, result, so the first null one decides the message and the provider is not called. Then the
// provider runs and finish() closes the result.
CMPIStatus enumerateInstanceNames(CMPIInstanceMI* mi, const CMPIContext* ctx,
                                  const CMPIResult* rslt, const CMPIObjectPath* op) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiObjectPathResult result(resultOf(rslt));
    p.enumInstanceNames(context, path, result);
    finish(rslt);
  });
}

// The property list goes to the provider as it came; a null list means all properties, so the
// provider must test it before walking it.
CMPIStatus enumerateInstances(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                              const CMPIObjectPath* op, const char** properties) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiInstanceResult result(resultOf(rslt));
    p.enumInstances(context, path, properties, result);
    finish(rslt);
  });
}

// A provider that throws a CmpiStatus with CMPI_RC_ERR_NOT_FOUND has that code passed to the
// CIMOM, and finish() is skipped.
CMPIStatus getInstance(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                       const CMPIObjectPath* op, const char** properties) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiInstanceResult result(resultOf(rslt));
    p.getInstance(context, path, properties, result);
    finish(rslt);
  });
}

// The result takes object paths, not instances, because a creation answers with the path of the
// new instance.
CMPIStatus createInstance(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const CMPIInstance* inst) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiObjectPathResult result(resultOf(rslt));
    // Borrowed, so the CIMOM's instance stays unchanged: if the provider sets a property, the
    // handle first switches to a clone.
    const CmpiInstance instance = CmpiInstance::borrow(required(inst, "instance"));
    p.createInstance(context, path, instance, result);
    finish(rslt);
  });
}

CMPIStatus modifyInstance(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const CMPIInstance* inst,
                          const char** properties) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    // The provider gets no result object, but a null one must be refused now: finish() would
    // otherwise meet it after the modification had already been made.
    resultOf(rslt);
    const CmpiInstance instance = CmpiInstance::borrow(required(inst, "instance"));
    p.modifyInstance(context, path, instance, properties);
    finish(rslt);
  });
}

CMPIStatus deleteInstance(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    // Checked before the deletion for the same reason as in modifyInstance: afterwards it would be
    // too late to refuse the call.
    resultOf(rslt);
    p.deleteInstance(context, path);
    finish(rslt);
  });
}

CMPIStatus execQuery(CMPIInstanceMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                     const CMPIObjectPath* op, const char* query, const char* lang) {
  return guarded<CmpiInstanceProvider>(mi, [&](CmpiInstanceProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiInstanceResult result(resultOf(rslt));
    // Going through CmpiName turns a null query or language into an empty string; building a
    // std::string directly from a null pointer is undefined.
    p.execQuery(context, path, CmpiName(query).str(), CmpiName(lang).str(), result);
    finish(rslt);
  });
}

// ---- association MI -------------------------------------------------------------

CMPIStatus associationCleanup(CMPIAssociationMI* mi, const CMPIContext* ctx,
                              CMPIBoolean terminating) {
  return cleanupEntry(mi, ctx, terminating);
}

// The four filters are passed in the order association class, result class, role, result role.
// They share one type, so the compiler would not notice a swap. A null filter arrives as an empty
// name, meaning no restriction.
CMPIStatus associators(CMPIAssociationMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                       const CMPIObjectPath* op, const char* assocClass, const char* resultClass,
                       const char* role, const char* resultRole, const char** properties) {
  return guarded<CmpiAssociationProvider>(mi, [&](CmpiAssociationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiInstanceResult result(resultOf(rslt));
    p.associators(context, path, CmpiName(assocClass), CmpiName(resultClass), CmpiName(role),
                  CmpiName(resultRole), properties, result);
    finish(rslt);
  });
}

// Same filters as associators(), but the result takes object paths, so there is no property list
// to pass.
CMPIStatus associatorNames(CMPIAssociationMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                           const CMPIObjectPath* op, const char* assocClass,
                           const char* resultClass, const char* role, const char* resultRole) {
  return guarded<CmpiAssociationProvider>(mi, [&](CmpiAssociationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiObjectPathResult result(resultOf(rslt));
    p.associatorNames(context, path, CmpiName(assocClass), CmpiName(resultClass), CmpiName(role),
                      CmpiName(resultRole), result);
    finish(rslt);
  });
}

// Here resultClass restricts the association instances themselves, not the objects at their far
// end, and role is the part the source object plays in them.
CMPIStatus references(CMPIAssociationMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                      const CMPIObjectPath* op, const char* resultClass, const char* role,
                      const char** properties) {
  return guarded<CmpiAssociationProvider>(mi, [&](CmpiAssociationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiInstanceResult result(resultOf(rslt));
    p.references(context, path, CmpiName(resultClass), CmpiName(role), properties, result);
    finish(rslt);
  });
}

// The counterpart of references() that answers with paths, hence the other result type and no
// property list.
CMPIStatus referenceNames(CMPIAssociationMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                          const CMPIObjectPath* op, const char* resultClass, const char* role) {
  return guarded<CmpiAssociationProvider>(mi, [&](CmpiAssociationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiObjectPathResult result(resultOf(rslt));
    p.referenceNames(context, path, CmpiName(resultClass), CmpiName(role), result);
    finish(rslt);
  });
}

// ---- method MI ------------------------------------------------------------------

CMPIStatus methodCleanup(CMPIMethodMI* mi, const CMPIContext* ctx, CMPIBoolean terminating) {
  return cleanupEntry(mi, ctx, terminating);
}

// Only context, path and result are checked. `in` goes to CmpiArgs::borrow as it came, and the
// method's return value travels through the result object, not through the status.
CMPIStatus invokeMethod(CMPIMethodMI* mi, const CMPIContext* ctx, const CMPIResult* rslt,
                        const CMPIObjectPath* op, const char* method, const CMPIArgs* in,
                        CMPIArgs* /*out: the providers return no out-arguments*/) {
  return guarded<CmpiMethodProvider>(mi, [&](CmpiMethodProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    CmpiMethodResult result(resultOf(rslt));
    p.invokeMethod(context, path, CmpiName(method), CmpiArgs::borrow(in), result);
    finish(rslt);
  });
}

// ---- indication MI --------------------------------------------------------------

CMPIStatus indicationCleanup(CMPIIndicationMI* mi, const CMPIContext* ctx,
                             CMPIBoolean terminating) {
  return cleanupEntry(mi, ctx, terminating);
}

// The filter entries have no result object, so there is no finish() and the status is the whole
// answer: a normal return authorizes the filter, and a refusal is an exception. The filter pointer
// itself is not checked here.
CMPIStatus authorizeFilter(CMPIIndicationMI* mi, const CMPIContext* ctx,
                           const CMPISelectExp* filter, const char* className,
                           const CMPIObjectPath* op, const char* owner) {
  return guarded<CmpiIndicationProvider>(mi, [&](CmpiIndicationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    p.authorizeFilter(context, CmpiSelectExp(filter), CmpiName(className), path, CmpiName(owner));
  });
}

// The provider's answer is again the status alone: returning normally gives CMPI_RC_OK, and
// throwing gives the code thrown.
CMPIStatus mustPoll(CMPIIndicationMI* mi, const CMPIContext* ctx, const CMPISelectExp* filter,
                    const char* className, const CMPIObjectPath* op) {
  return guarded<CmpiIndicationProvider>(mi, [&](CmpiIndicationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    p.mustPoll(context, CmpiSelectExp(filter), CmpiName(className), path);
  });
}

// CMPIBoolean is an integer type, so the flag is compared with 0 to make any non-zero value true.
CMPIStatus activateFilter(CMPIIndicationMI* mi, const CMPIContext* ctx, const CMPISelectExp* filter,
                          const char* className, const CMPIObjectPath* op,
                          CMPIBoolean firstActivation) {
  return guarded<CmpiIndicationProvider>(mi, [&](CmpiIndicationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    p.activateFilter(context, CmpiSelectExp(filter), CmpiName(className), path,
                     firstActivation != 0);
  });
}

// Mirror of activateFilter(), with the flag telling the provider that this is the last
// deactivation.
CMPIStatus deActivateFilter(CMPIIndicationMI* mi, const CMPIContext* ctx,
                            const CMPISelectExp* filter, const char* className,
                            const CMPIObjectPath* op, CMPIBoolean lastActivation) {
  return guarded<CmpiIndicationProvider>(mi, [&](CmpiIndicationProvider& p) {
    const CmpiContext context = contextOf(ctx);
    const CmpiObjectPath path = pathOf(op);
    p.deActivateFilter(context, CmpiSelectExp(filter), CmpiName(className), path,
                       lastActivation != 0);
  });
}

// There is no path or filter to check. contextOf() is called inside the body, so a null context
// becomes a status there instead of an exception leaving the entry.
CMPIStatus enableIndications(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  return guarded<CmpiIndicationProvider>(
      mi, [&](CmpiIndicationProvider& p) { p.enableIndications(contextOf(ctx)); });
}

// Goes through the same gate as the other operations, so it cannot overlap a cleanup of the
// provider.
CMPIStatus disableIndications(CMPIIndicationMI* mi, const CMPIContext* ctx) {
  return guarded<CmpiIndicationProvider>(
      mi, [&](CmpiIndicationProvider& p) { p.disableIndications(contextOf(ctx)); });
}

// ---- the tables -----------------------------------------------------------------

template <class Table>
Table headed() {
  // Value-initialization sets every slot to null, so an operation that a table maker does not
  // assign is null and not garbage.
  Table table = Table();
  table.ftVersion = CMPICurrentVersion;
  table.miVersion = CMPICurrentVersion;
  table.miName = detail::kMIName;
  return table;
}

// A new entry has to be assigned here as well as written above; without the assignment its slot
// stays null and the CIMOM cannot call it.
CMPIInstanceMIFT makeInstanceTable() {
  CMPIInstanceMIFT table = headed<CMPIInstanceMIFT>();
  table.cleanup = instanceCleanup;
  table.enumerateInstanceNames = enumerateInstanceNames;
  table.enumerateInstances = enumerateInstances;
  table.getInstance = getInstance;
  table.createInstance = createInstance;
  table.modifyInstance = modifyInstance;
  table.deleteInstance = deleteInstance;
  table.execQuery = execQuery;
  return table;
}

// Slots are assigned by name, so the order of the lines does not matter and a wrong signature is a
// compile error. associators and associatorNames differ in signature and cannot be swapped
// unnoticed.
CMPIAssociationMIFT makeAssociationTable() {
  CMPIAssociationMIFT table = headed<CMPIAssociationMIFT>();
  table.cleanup = associationCleanup;
  table.associators = associators;
  table.associatorNames = associatorNames;
  table.references = references;
  table.referenceNames = referenceNames;
  return table;
}

CMPIMethodMIFT makeMethodTable() {
  CMPIMethodMIFT table = headed<CMPIMethodMIFT>();
  table.cleanup = methodCleanup;
  table.invokeMethod = invokeMethod;
  return table;
}

// authorizeFilter and mustPoll have different parameters, but activateFilter and deActivateFilter
// share one signature, as do enableIndications and disableIndications; the compiler would accept
// either pair swapped.
CMPIIndicationMIFT makeIndicationTable() {
  CMPIIndicationMIFT table = headed<CMPIIndicationMIFT>();
  table.cleanup = indicationCleanup;
  table.authorizeFilter = authorizeFilter;
  table.mustPoll = mustPoll;
  table.activateFilter = activateFilter;
  table.deActivateFilter = deActivateFilter;
  table.enableIndications = enableIndications;
  table.disableIndications = disableIndications;
  return table;
}

}  // namespace

namespace detail {

const CMPIInstanceMIFT* instanceMIFT() {
  // Built on the first call, with an initialization the language makes thread-safe, and kept until
  // the process ends, so the returned pointer can be stored in an MI. One table serves every
  // instance MI, because the entries find their provider through the `mi` argument.
  static const CMPIInstanceMIFT table = makeInstanceTable();
  return &table;
}

const CMPIAssociationMIFT* associationMIFT() {
  // Const and shared by all association MIs; a change for a single MI would have to go into its
  // record instead.
  static const CMPIAssociationMIFT table = makeAssociationTable();
  return &table;
}

const CMPIMethodMIFT* methodMIFT() {
  // Later calls return the same address, so method MIs made at different times share one table.
  static const CMPIMethodMIFT table = makeMethodTable();
  return &table;
}

const CMPIIndicationMIFT* indicationMIFT() {
  // The caller must not free the returned table: it has static storage.
  static const CMPIIndicationMIFT table = makeIndicationTable();
  return &table;
}

}  // namespace detail
}  // namespace CmpiCpp
