// Routing of requests to the providers and of up-calls back (see cimom/ObjectManager.h).
#include "cimom/ObjectManager.h"

#include "IndicationLog.h"
#include "OwnInstances.h"
#include "ProviderLibrary.h"
#include "cimom/Schema.h"
#include "cimom/SchemaCheck.h"
#include "cimom/Text.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace cimom {

namespace {

// The object managers with a request (or an unload) running on this thread, so
// that an up-call made from inside one passes the unload gate.
thread_local std::vector<const void*> t_active;

// Searches the whole stack, not just its top: a request on manager A may call into manager B and
// from there back into A, and that inner call must still count as nested in A.
bool activeHere(const void* om) {
  return std::find(t_active.begin(), t_active.end(), om) != t_active.end();
}

struct PathNames {
  std::string ns;
  std::string className;
};

// The CMPI strings the getters return are copied into std::string while the CallScope is open, so
// the names can be used after it closes.
PathNames namesOf(const CMPIObjectPath* op) {
  CallScope scope;
  return PathNames{cmpiText(op->ft->getNameSpace(op, nullptr)),
                   cmpiText(op->ft->getClassName(op, nullptr))};
}

// A PropertyList as the null-terminated array an MI receives (null for all).
class PropertyArray {
 public:
  // Keeps pointers into the list's own strings, so the list must outlive this object. A list that
  // is present but empty gives an array with only the terminator (no properties), which differs
  // from the null of an absent list (all properties).
  explicit PropertyArray(const PropertyList& list) {
    if (!list) return;
    for (const auto& name : *list) _names.push_back(name.c_str());
    _names.push_back(nullptr);
  }
  const char** get() { return _names.empty() ? nullptr : _names.data(); }

 private:
  std::vector<const char*> _names;
};

// The reverse of PropertyArray, for up-calls: null stays "all", {"Name", null} becomes a list of
// one name and {null} an empty list. The names are copied, so the provider's array is not needed
// afterwards.
PropertyList propertyList(const char** properties) {
  if (!properties) return std::nullopt;
  std::vector<std::string> names;
  for (const char** p = properties; *p; ++p) names.push_back(*p);
  return names;
}

// An empty filter string stands for a filter that was not given, which an MI receives as null. The
// pointer is good only while `s` lives unchanged.
const char* orNull(const std::string& s) {
  return s.empty() ? nullptr : s.c_str();
}

// Moves what `from` holds to the end of `to`.
void append(ResultData& from, ResultData& to) {
  to.instances.insert(to.instances.end(), from.instances.begin(), from.instances.end());
  to.paths.insert(to.paths.end(), from.paths.begin(), from.paths.end());
  to.data.insert(to.data.end(), from.data.begin(), from.data.end());
  to.errors.insert(to.errors.end(), from.errors.begin(), from.errors.end());
  // Emptying `from` leaves each object in one list only. The `done` flag is not carried over;
  // associationRequest sets it once for the merged answer.
  from.instances.clear();
  from.paths.clear();
  from.data.clear();
  from.errors.clear();
}

// The result of one MI call in plain C++ types. A CMPIStatus would not do, since its message is a
// CMPI string and callMI closes its CallScope on return.
struct Outcome {
  CMPIrc rc = CMPI_RC_OK;
  std::string message;
};

// Starts the message of each failure that comes from the schema check, in replies and in refused
// indications, so that it can be told from a provider's own error.
constexpr const char* kViolation = "schema check: ";

// Throws SchemaError listing the registered classes the schema does not declare.
void checkDeclared(const Schema& schema, const std::vector<RegisteredClass>& registration) {
  // Gathers every miss before throwing, so one start reports them all, joined as "A in root/x
  // (f:3), B in root/x (f:9)". A class registered in two namespaces is looked up in both.
  std::string missing;
  for (const auto& reg : registration) {
    for (const auto& ns : reg.namespaces) {
      if (schema.find(ns, reg.className)) continue;
      missing += (missing.empty() ? "" : ", ") + reg.className + " in " + ns + " (" + reg.file +
                 ":" + std::to_string(reg.line) + ")";
    }
  }
  if (!missing.empty()) {
    throw SchemaError("registered classes not declared in the class definitions: " + missing);
  }
}

// Turns the reply into the violation's failure, with no answers.
void reject(Reply& reply, const SchemaViolation& violation) {
  reply.rc = violation.rc;
  reply.message = kViolation + violation.message;
  // Drops the old ResultData with all the provider answered; pointers taken from it earlier must
  // not be used after this.
  reply.result = std::make_unique<ResultData>();
}

}  // namespace

// The result exists from the start, so callMI, append and the own-instance path can write through
// it without a null test.
Reply::Reply() : result(std::make_unique<ResultData>()) {}

class ObjectManager::Impl final : public Upcalls {
 public:
  // The order counts: the declaration check throws before any library object exists, the libraries
  // are made from the finished registration, and the up-calls are connected last, when all they
  // use is in place. Only `registration` and `schema` are moved out of `options`, so its other
  // fields are still good in the body.
  explicit Impl(ObjectManager& om, Options options)
      : broker(options.broker),
        registration(std::move(options.registration)),
        schema(std::move(options.schema)),
        _om(om) {
    if (schema) {
      checkDeclared(*schema, registration);
      check = std::make_unique<SchemaCheck>(*schema);
    }
    // The distinct locations in order of first registration; each becomes one ProviderLibrary,
    // which library() later finds by that same string.
    std::vector<std::string> locations;
    for (const auto& reg : registration) {
      if (std::find(locations.begin(), locations.end(), reg.location) == locations.end()) {
        locations.push_back(reg.location);
      }
    }
    for (const auto& location : locations) {
      libraries.push_back(std::make_unique<ProviderLibrary>(
          location, options.libraryDirs, miKeys(location, options.miPattern), options.miPattern));
    }
    indexAssociationProviders();
    broker.setUpcalls(this);
  }

  // Runs before the members are destroyed, so the broker no longer points at this object while
  // they go.
  ~Impl() override { broker.setUpcalls(nullptr); }

  // The MIs one library gives: one per provider, or per class with MIPattern::PerClass.
  std::vector<ProviderLibrary::MIKey> miKeys(const std::string& location, MIPattern pattern) const {
    std::vector<ProviderLibrary::MIKey> keys;
    for (const auto& reg : registration) {
      if (reg.location != location) continue;
      // Provider P registered for classes A and B gives one key (P, A) with MIPattern::Shared, as
      // the second registration counts as known, and two keys (P, A) and (P, B) with
      // MIPattern::PerClass.
      const bool known = std::any_of(keys.begin(), keys.end(), [&](const auto& key) {
        return key.provider == reg.provider &&
               (pattern == MIPattern::Shared || key.className == reg.className);
      });
      if (!known) keys.push_back(ProviderLibrary::MIKey{reg.provider, reg.className});
    }
    return keys;
  }

  // ---- routing ----------------------------------------------------------------

  // Each namespace's association providers, each once, in registration order: the ones an
  // association request without an association class goes to.
  void indexAssociationProviders() {
    for (const auto& reg : registration) {
      if (!reg.serves(MIType::Association)) continue;
      for (const std::string& ns : reg.namespaces) {
        // Keyed by folded name, so that namespaces differing only in case share an entry. The
        // pointers refer to elements of `registration`, which must therefore not change after
        // construction.
        std::vector<const RegisteredClass*>& targets = associationProviders[foldedCimName(ns)];
        // A provider registered for several association classes would otherwise be called once per
        // class and its answers would appear several times. The first registration stands for all
        // of them.
        const bool seen =
            std::any_of(targets.begin(), targets.end(), [&](const RegisteredClass* t) {
              return t->location == reg.location && t->provider == reg.provider;
            });
        if (!seen) targets.push_back(&reg);
      }
    }
  }

  // The association providers an association request without an association class goes to:
  // those of the namespace that serve an association class there with a reference that an
  // instance of the request's class can fill. Without a schema, or for a class it does not
  // declare, every association provider of the namespace. Worked out once per class.
  std::vector<const RegisteredClass*> associationTargets(const PathNames& names) {
    const auto inNamespace = associationProviders.find(foldedCimName(names.ns));
    if (inNamespace == associationProviders.end()) return {};
    const SchemaClass* source = schema ? schema->find(names.ns, names.className) : nullptr;
    // This return comes before the cache, so only classes the schema declares get an entry and the
    // cache cannot grow with arbitrary class names.
    if (!source) return inNamespace->second;
    const std::string key = foldedCimName(names.ns) + ':' + foldedCimName(names.className);
    {
      // The lock covers only the lookup and, below, the insertion, not the walk over providers and
      // classes in between.
      std::lock_guard<std::mutex> lock(_targetsMutex);
      const auto known = _targetsByClass.find(key);
      if (known != _targetsByClass.end()) return known->second;
    }
    std::vector<const RegisteredClass*> targets;
    for (const RegisteredClass* provider : inNamespace->second) {
      if (mayReference(*provider, names.ns, *source)) targets.push_back(provider);
    }
    std::lock_guard<std::mutex> lock(_targetsMutex);
    // Two threads may work out the same class at once. emplace keeps the entry that came first and
    // both get an equal list, since registration and schema do not change. The caller receives a
    // copy, which later insertions cannot disturb.
    return _targetsByClass.emplace(key, std::move(targets)).first->second;
  }

  // Whether an association class that `provider` serves in `ns` has a reference that an
  // instance of `source` can fill: one of `source`'s own classes, or a subclass of `source`
  // (a path may name a superclass of its instance). A class the schema does not declare as
  // an association may reference anything.
  bool mayReference(const RegisteredClass& provider, const std::string& ns,
                    const SchemaClass& source) const {
    // Goes through all registrations of the provider, not just the one passed in, because the
    // index keeps a single registration for each provider. It uses `schema` without a null test:
    // associationTargets gets here only after finding `source` in it.
    for (const auto& reg : registration) {
      if (reg.location != provider.location || reg.provider != provider.provider) continue;
      if (!reg.serves(MIType::Association) || !reg.inNamespace(ns)) continue;
      const SchemaClass* association = schema->find(ns, reg.className);
      if (!association || !association->association) return true;
      for (const SchemaProperty& property : association->properties) {
        // The array flag is masked off, so an array of references counts like a single one.
        if ((property.type.type & ~CMPI_ARRAY) != CMPI_ref) continue;
        // With a reference to Base and a request on Derived, this test holds, as a Derived is a
        // Base. With a reference to Derived and a request whose path says Base, the one below
        // does: the instance meant may be a Derived.
        if (source.isA(property.type.refClass)) return true;
        const SchemaClass* named = schema->find(ns, property.type.refClass);
        if (named && named->isA(source.name)) return true;
      }
    }
    return false;
  }

  // The first match in registration order wins, so when two providers are registered for the same
  // class, namespace and type, the later one is not reached. The pointer stays good as long as
  // this object; null means no provider.
  const RegisteredClass* route(const std::string& ns, const std::string& cls, MIType type) const {
    for (const auto& reg : registration) {
      if (reg.serves(type) && sameCimName(reg.className, cls) && reg.inNamespace(ns)) return &reg;
    }
    return nullptr;
  }

  // A namespace also counts as known when only own instances live in it, so that a request there
  // fails for its class and not for its namespace.
  bool knownNamespace(const std::string& ns) const {
    return own.holdsNamespace(ns) ||
           std::any_of(registration.begin(), registration.end(),
                       [&](const RegisteredClass& reg) { return reg.inNamespace(ns); });
  }

  // Fills `reply` with why (ns, cls) has no provider of `type`.
  void unrouted(const PathNames& names, MIType type, Reply& reply) const {
    // Tested first, since an empty name would also fail the next test and give a message that ends
    // in nothing.
    if (names.ns.empty()) {
      reply.rc = CMPI_RC_ERR_INVALID_NAMESPACE;
      reply.message = "the path " + names.className + " has no namespace";
    } else if (!knownNamespace(names.ns)) {
      reply.rc = CMPI_RC_ERR_INVALID_NAMESPACE;
      reply.message = "no class is registered in namespace " + names.ns;
    } else {
      reply.rc = CMPI_RC_ERR_INVALID_CLASS;
      reply.message = std::string("no ") + miTypeName(type) + " provider is registered for " +
                      names.className + " in namespace " + names.ns;
    }
  }

  ProviderLibrary& library(const std::string& location) const {
    for (const auto& lib : libraries) {
      if (lib->location() == location) return *lib;
    }
    // Locations come from `registration`, for which the constructor made every library, so getting
    // here is a programming error and not a failed request.
    throw std::logic_error("unregistered library " + location);
  }

  // Makes the message string with the broker's own factory, so it must be used while the CallScope
  // around the caller is open. An empty message becomes a null one.
  CMPIStatus status(CMPIrc rc, const std::string& message) const {
    const CMPIBroker* mb = broker.cmpi();
    return CMPIStatus{rc,
                      message.empty() ? nullptr : mb->eft->newString(mb, message.c_str(), nullptr)};
  }

  // An MI's function table may leave entries null, so each request tests its entry before the call
  // and answers with this status instead of jumping through a null pointer.
  CMPIStatus missingEntry(const RegisteredClass& reg, const char* entry) const {
    return status(CMPI_RC_ERR_NOT_SUPPORTED,
                  "provider " + reg.provider + " has no " + entry + " entry");
  }

  // Runs one MI call in its own CallScope; the provider's answers go into `into`.
  template <class MI, class Call>
  Outcome callMI(const RegisteredClass& reg, MIType type, const std::string& ns, ResultData& into,
                 Call call) {
    Outcome out;
    // Opened first and so closed last: locals go in reverse order, the result and the context,
    // then `got`, then the scope with the CMPI objects made during the call.
    CallScope scope;
    ProviderLibrary::Acquired got =
        library(reg.location).acquire(broker, reg.provider, reg.className, type);
    // Without an MI `call` is not run; the reason the library gave becomes the outcome.
    if (!got.mi) {
      out.rc = got.rc;
      out.message = got.message;
      return out;
    }
    // The cast relies on the caller pairing MI with `type`, such as CMPIInstanceMI with
    // MIType::Instance; the compiler cannot check it.
    MI* mi = static_cast<MI*>(got.mi);
    ContextPtr ctx(broker.newContext());
    if (ctx->ft->addEntry) {
      // For CMPI_chars the value argument is the character pointer itself, not the address of a
      // CMPIValue, hence the cast.
      ctx->ft->addEntry(ctx.get(), CMPIInitNameSpace,
                        reinterpret_cast<const CMPIValue*>(ns.c_str()), CMPI_chars);
    }
    ResultPtr rslt(broker.newResult(into));
    const CMPIStatus st = call(mi, ctx.get(), rslt.get());
    out.rc = st.rc;
    // Must happen here: the provider's message is copied out before the scope closes.
    out.message = cmpiText(st.msg);
    return out;
  }

  // Sets code and message only. Answers a provider gave before it failed stay in the result.
  static void take(const Outcome& out, Reply& reply) {
    reply.rc = out.rc;
    reply.message = out.message;
  }

  // Checks a successful reply's instances and paths against the schema.
  void verify(Reply& reply, const std::string& ns) const {
    // Skips failed replies, which may hold partial answers, and manages without a schema by
    // checking nothing.
    if (!check || !reply.ok()) return;
    for (const CMPIInstance* inst : reply.instances()) {
      // The first violation rejects the whole reply. The return is needed, since reject replaces
      // the result this loop reads from.
      if (const SchemaVerdict v = check->instance(inst, ns)) return reject(reply, *v);
    }
    for (const CMPIObjectPath* op : reply.paths()) {
      if (const SchemaVerdict v = check->objectPath(op, ns)) return reject(reply, *v);
    }
  }

  // ---- requests -----------------------------------------------------------------

  // An instance request: to the provider, or else to the own instances.
  template <class Call, class Own>
  Reply instanceRequest(const CMPIObjectPath* op, Call call, Own ownAnswer) {
    // `call` runs inside callMI when a provider is registered, `ownAnswer` only when there is
    // none. A registered provider has priority even if own instances of the same class exist.
    Reply reply;
    if (!op) {
      invalid(reply);
      return reply;
    }
    const PathNames names = namesOf(op);
    const RegisteredClass* reg = route(names.ns, names.className, MIType::Instance);
    // Done before own.holds() below, so that a class the refresh function adds just now is found.
    // Requests that go to a provider do not pay for a refresh.
    if (!reg) refreshOwn();
    if (reg) {
      take(
          callMI<CMPIInstanceMI>(*reg, MIType::Instance, names.ns, *reply.result,
                                 [&](CMPIInstanceMI* mi, const CMPIContext* ctx,
                                     const CMPIResult* rslt) { return call(*reg, mi, ctx, rslt); }),
          reply);
      // Only provider answers are checked here; own instances go out without this step.
      verify(reply, names.ns);
    } else if (own.holds(names.ns, names.className)) {
      CallScope scope;
      ResultPtr rslt(broker.newResult(*reply.result));
      const OwnInstances::Status st = ownAnswer(names, rslt.get());
      reply.rc = st.rc;
      reply.message = st.message;
    } else {
      unrouted(names, MIType::Instance, reply);
    }
    return reply;
  }

  // An empty function removes the refresh. The new one is wrapped before the lock is taken, so the
  // mutex guards little more than a pointer assignment.
  void setRefresh(OwnInstanceRefresh fn) {
    auto shared = fn ? std::make_shared<const OwnInstanceRefresh>(std::move(fn)) : nullptr;
    std::lock_guard<std::mutex> lock(_refreshMutex);
    _refresh = std::move(shared);
  }

  // Calls the refresh function, if any, outside every lock of ours.
  void refreshOwn() {
    // The copied shared_ptr keeps the function alive if another thread replaces it during the
    // call. With the mutex released, the function may itself call setOwnInstanceRefresh without a
    // deadlock.
    std::shared_ptr<const OwnInstanceRefresh> fn;
    {
      std::lock_guard<std::mutex> lock(_refreshMutex);
      fn = _refresh;
    }
    if (fn) (*fn)(_om);
  }

  static void invalid(Reply& reply) {
    reply.rc = CMPI_RC_ERR_INVALID_PARAMETER;
    reply.message = "no object path given";
  }

  // An association request, fanned out to the association providers.
  template <class Call>
  Reply associationRequest(const CMPIObjectPath* op, const std::string& assocClass, Call call) {
    Reply reply;
    if (!op) {
      invalid(reply);
      return reply;
    }
    const PathNames names = namesOf(op);
    std::vector<const RegisteredClass*> targets;
    // With an association class there is exactly one target or a failure. Without one the request
    // may have no target at all, which is dealt with below.
    if (!assocClass.empty()) {
      const RegisteredClass* reg = route(names.ns, assocClass, MIType::Association);
      if (!reg) {
        unrouted(PathNames{names.ns, assocClass}, MIType::Association, reply);
        return reply;
      }
      targets.push_back(reg);
    } else {
      targets = associationTargets(names);
    }
    // No targets in a known namespace is not an error: the loop runs zero times and the reply is a
    // success with no answers. Only an unknown or empty namespace fails.
    if (targets.empty() && !knownNamespace(names.ns)) {
      unrouted(names, MIType::Association, reply);
      return reply;
    }
    for (const RegisteredClass* reg : targets) {
      ResultData part;  // each provider ends its own answer with returnDone
      const Outcome out = callMI<CMPIAssociationMI>(
          *reg, MIType::Association, names.ns, part,
          [&](CMPIAssociationMI* mi, const CMPIContext* ctx, const CMPIResult* rslt) {
            return call(*reg, mi, ctx, rslt);
          });
      // Partial answers are merged even when this provider failed, and the loop goes on to the
      // next one.
      append(part, *reply.result);
      // Keeps the first failure. If A succeeds, B fails and C fails, the reply carries B's code
      // and message along with whatever all three answered.
      if (out.rc != CMPI_RC_OK && reply.ok()) take(out, reply);
    }
    // Set even with no targets, as the merged answer is complete once the loop ends.
    reply.result->done = true;
    verify(reply, names.ns);
    return reply;
  }

  template <class Call>
  Reply indicationRequest(const CMPIObjectPath* op, Call call) {
    Reply reply;
    if (!op) {
      invalid(reply);
      return reply;
    }
    // `op` only chooses the provider; `names` lives to the end of this method, so the class name
    // pointer handed to the MI is good for the whole call.
    const PathNames names = namesOf(op);
    const RegisteredClass* reg = route(names.ns, names.className, MIType::Indication);
    if (!reg) {
      unrouted(names, MIType::Indication, reply);
      return reply;
    }
    // The MI functions called through here take no result, so the lambda drops it and no verify
    // follows.
    take(callMI<CMPIIndicationMI>(
             *reg, MIType::Indication, names.ns, *reply.result,
             [&](CMPIIndicationMI* mi, const CMPIContext* ctx, const CMPIResult*) {
               return call(*reg, mi, ctx, names.className.c_str());
             }),
         reply);
    return reply;
  }

  // A select expression for an indication MI call, or null.
  CMPISelectExp* filter(const std::string& query) const {
    // Called from within the request lambdas, so the expression is made under callMI's CallScope.
    // An empty query, or a broker without newSelectExp, gives the MI a null filter.
    const CMPIBroker* mb = broker.cmpi();
    if (query.empty() || !mb->eft->newSelectExp) return nullptr;
    return mb->eft->newSelectExp(mb, query.c_str(), "WQL", nullptr, nullptr);
  }

  // invokeMethod; `out` is the caller's out-arguments (an up-call) or null.
  MethodReply invoke(const CMPIObjectPath* op, const std::string& method, const CMPIArgs* in,
                     CMPIArgs* out) {
    MethodReply reply;
    if (!op) {
      invalid(reply);
      return reply;
    }
    const PathNames names = namesOf(op);
    const RegisteredClass* reg = route(names.ns, names.className, MIType::Method);
    if (!reg) {
      unrouted(names, MIType::Method, reply);
      return reply;
    }
    // Checked before the provider runs, so a call the schema does not allow has no side effects.
    if (check) {
      if (const SchemaVerdict v = check->methodCall(names.ns, names.className, method)) {
        reject(reply, *v);
        return reply;
      }
    }
    const CMPIBroker* mb = broker.cmpi();
    take(
        callMI<CMPIMethodMI>(*reg, MIType::Method, names.ns, *reply.result,
                             [&](CMPIMethodMI* mi, const CMPIContext* ctx, const CMPIResult* rslt) {
                               if (!mi->ft->invokeMethod) return missingEntry(*reg, "invokeMethod");
                               // The MI gets argument objects in any case, empty ones when the
                               // caller gave none.
                               const CMPIArgs* args = in ? in : mb->eft->newArgs(mb, nullptr);
                               CMPIArgs* outArgs = out ? out : mb->eft->newArgs(mb, nullptr);
                               const CMPIStatus st = mi->ft->invokeMethod(
                                   mi, ctx, rslt, op, method.c_str(), args, outArgs);
                               // outArgs was made inside callMI's scope, so it is cloned before
                               // the scope closes. An up-call's `out` belongs to its caller and
                               // already holds the values.
                               if (!out) reply.out = cloneArgs(outArgs);
                               return st;
                             }),
        reply);
    if (check && reply.ok()) {
      // The return value and the out-arguments are checked together, the latter from wherever they
      // ended up: the caller's object or the clone.
      const SchemaVerdict v = check->methodResult(names.ns, names.className, method,
                                                  reply.result->data, out ? out : reply.out.get());
      if (v) {
        reject(reply, *v);
        // reject replaces only the result, so the out-arguments have to be dropped separately.
        reply.out.reset();
      }
    }
    return reply;
  }

  // ---- up-calls -------------------------------------------------------------------

  void setStatus(CMPIStatus* rc, CMPIrc code, const std::string& message) const {
    // A provider may pass a null status pointer when it does not want the status.
    if (rc) *rc = status(code, message);
  }

  // A copy of `d` whose objects belong to the caller's scope.
  CMPIData adopt(const CMPIData& d) const {
    // A plain number or boolean holds no object and can be returned as it is, and so can a null
    // value.
    if (!(d.type & (CMPI_ENC | CMPI_ARRAY)) || (d.state & CMPI_nullValue)) return d;
    const CMPIBroker* mb = broker.cmpi();
    // An argument list made in the current scope serves as the copier: the value goes in under a
    // throwaway name and comes out as an object tied to that list and not to the reply about to be
    // destroyed.
    CMPIArgs* holder = mb->eft->newArgs(mb, nullptr);
    holder->ft->addArg(holder, "value", &d.value, d.type);
    return holder->ft->getArg(holder, "value", nullptr);
  }

  CMPIStatus deliverIndication(const CMPIContext*, const char* ns,
                               const CMPIInstance* ind) override {
    // A violating indication is neither logged nor passed to listeners; the provider that sent it
    // gets the violation as the status of its call. Without a namespace or an instance there is
    // nothing to check and deliver decides.
    if (check && ns && ind) {
      if (const SchemaVerdict v = check->indication(ind, ns)) {
        return status(v->rc, kViolation + v->message);
      }
    }
    return indications.deliver(broker.cmpi(), ns, ind);
  }

  CMPIEnumeration* enumerateInstances(const CMPIContext*, const CMPIObjectPath* op,
                                      const char** properties, CMPIStatus* rc) override {
    // Goes through the public method, so a provider gets the same routing, own instances and
    // schema check as an outside caller. The gate lets it through as nested. The temporary list
    // lasts until the call returns, which PropertyArray needs.
    const Reply reply = _om.enumerateInstances(op, propertyList(properties));
    setStatus(rc, reply.rc, reply.message);
    if (!reply.ok()) return nullptr;
    // These entries point at instances held by `reply`, so the enumeration has to be made before
    // `reply` goes out of scope.
    std::vector<CMPIData> values;
    for (CMPIInstance* inst : reply.instances()) {
      CMPIData d;
      d.type = CMPI_instance;
      d.state = CMPI_goodValue;
      d.value.inst = inst;
      values.push_back(d);
    }
    return broker.newEnumeration(values);
  }

  CMPIData invokeMethod(const CMPIContext*, const CMPIObjectPath* op, const char* method,
                        const CMPIArgs* in, CMPIArgs* out, CMPIStatus* rc) override {
    // Returned whenever there is no value: no method name, a failed call, or a method that
    // returned nothing.
    CMPIData none;
    none.type = CMPI_null;
    none.state = CMPI_nullValue;
    none.value.uint64 = 0;
    if (!method) {
      setStatus(rc, CMPI_RC_ERR_INVALID_PARAMETER, "no method name given");
      return none;
    }
    const MethodReply reply = [&] {
      // invoke is called directly, because the public method cannot pass on the caller's `out`; so
      // the gate must be entered here. It is left again when the lambda returns.
      RequestGate gate(*this);
      return invoke(op, method, in, out);
    }();
    setStatus(rc, reply.rc, reply.message);
    const CMPIData* value = reply.returnValue();
    // `value` points into `reply`, which ends with this function, hence the copy.
    return value ? adopt(*value) : none;
  }

  CMPIInstance* getInstance(const CMPIContext*, const CMPIObjectPath* op, const char** properties,
                            CMPIStatus* rc) override {
    const Reply reply = _om.getInstance(op, propertyList(properties));
    // Success without an instance is turned into an error here, as front() below needs at least
    // one.
    if (reply.ok() && reply.instances().empty()) {
      setStatus(rc, CMPI_RC_ERR_NOT_FOUND, "the provider returned no instance");
      return nullptr;
    }
    setStatus(rc, reply.rc, reply.message);
    if (!reply.ok()) return nullptr;
    CMPIData d;
    d.type = CMPI_instance;
    d.state = CMPI_goodValue;
    d.value.inst = reply.instances().front();
    return adopt(d).value.inst;
  }

  // ---- the unload gate ---------------------------------------------------------

  // Counts a request in progress; a new outermost request waits out an unload.
  class RequestGate {
   public:
    explicit RequestGate(Impl& impl) : _impl(impl) {
      // Read before locking, as t_active belongs to this thread alone.
      const bool nested = activeHere(&impl);
      std::unique_lock<std::mutex> lock(impl._gateMutex);
      // A nested request must not wait: unload waits for the outer request to finish, and that one
      // waits for this up-call, so both would stand still for good.
      if (!nested) impl._gateCv.wait(lock, [&] { return !impl._unloading; });
      // Nested requests count too. With an up-call running, a single thread accounts for 2, and
      // unload goes on only when both have left.
      ++impl._active;
      t_active.push_back(&impl);
    }
    ~RequestGate() {
      t_active.pop_back();
      std::lock_guard<std::mutex> lock(_impl._gateMutex);
      --_impl._active;
      // notify_all, because threads waiting for different conditions share this variable: unload
      // for zero requests, new requests and a second unload for the flag. Waking just one could
      // pick a thread that cannot go on yet.
      _impl._gateCv.notify_all();
    }
    // A copy would leave the gate twice for one entry.
    RequestGate(const RequestGate&) = delete;
    RequestGate& operator=(const RequestGate&) = delete;

   private:
    Impl& _impl;
  };

  void unload() {
    // The caller's own request keeps _active above zero, so waiting for it from inside would not
    // end.
    if (activeHere(this))
      throw std::logic_error("ObjectManager::unload() called from inside a request");
    {
      std::unique_lock<std::mutex> lock(_gateMutex);
      // Unloads take turns. The flag is then set before the wait for running requests, so that no
      // new outermost request can slip in and keep the count above zero.
      _gateCv.wait(lock, [&] { return !_unloading; });
      _unloading = true;
      _gateCv.wait(lock, [&] { return _active == 0; });
    }
    // Reopens the gate also when a library's unload throws; otherwise all later requests would
    // wait for ever.
    struct Done {
      Impl& impl;
      ~Done() {
        t_active.pop_back();
        std::lock_guard<std::mutex> lock(impl._gateMutex);
        impl._unloading = false;
        impl._gateCv.notify_all();
      }
    } done{*this};
    t_active.push_back(this);  // up-calls made by cleanup pass the gate
    // Runs without the mutex, because requests made by a provider's cleanup on this thread lock it
    // in RequestGate.
    for (const auto& lib : libraries) lib->unload(broker);
  }

  // Declared first and so destroyed last, after the libraries below that were given it.
  Broker broker;
  // Fixed after construction: route, the association index and the target cache all hold or return
  // pointers to its elements.
  std::vector<RegisteredClass> registration;
  // Folded namespace name -> its association providers (indexAssociationProviders).
  std::unordered_map<std::string, std::vector<const RegisteredClass*>> associationProviders;
  std::shared_ptr<const Schema> schema;                     // null: no checks
  // Declared after `schema`, so it is destroyed while the schema it refers to still exists.
  std::unique_ptr<SchemaCheck> check;                       // on *schema, when there is one
  std::vector<std::unique_ptr<ProviderLibrary>> libraries;  // one per location
  IndicationLog indications;
  OwnInstances own;

 private:
  ObjectManager& _om;
  // Each of the three mutexes below guards its own data, and no code here takes one while holding
  // another, so there is no lock order to keep.
  std::mutex _targetsMutex;
  // Folded "namespace:class" -> associationTargets of a request on that class.
  std::unordered_map<std::string, std::vector<const RegisteredClass*>> _targetsByClass;
  std::mutex _refreshMutex;
  std::shared_ptr<const OwnInstanceRefresh> _refresh;
  std::mutex _gateMutex;
  std::condition_variable _gateCv;
  // Guarded by _gateMutex, like the flag after it; a change to either must be followed by a
  // notify, or waiting threads sleep on.
  int _active = 0;
  bool _unloading = false;
};

// ---- ObjectManager ------------------------------------------------------------------

ObjectManager::ObjectManager(Options options)
    : _impl(std::make_unique<Impl>(*this, std::move(options))) {}

// Waits for running requests and unloads the providers while Impl is whole, so that up-calls from
// their cleanup are still answered.
ObjectManager::~ObjectManager() {
  unload();
}

// The pointer belongs to the manager and is good only as long as it lives.
const CMPIBroker* ObjectManager::broker() const {
  return _impl->broker.cmpi();
}

ContextPtr ObjectManager::newContext() const {
  return ContextPtr(_impl->broker.newContext());
}

const std::vector<RegisteredClass>& ObjectManager::registration() const {
  return _impl->registration;
}

const RegisteredClass* ObjectManager::route(const std::string& ns, const std::string& className,
                                            MIType type) const {
  return _impl->route(ns, className, type);
}

// The pattern of all requests: the gate is held for the whole call, the first lambda calls the
// provider's MI entry and the second answers from own instances. The `true` at the end asks these
// for names where enumerateInstances passes `false`.
Reply ObjectManager::enumerateInstanceNames(const CMPIObjectPath* op) {
  Impl::RequestGate gate(*_impl);
  return _impl->instanceRequest(
      op,
      [&](const RegisteredClass& reg, CMPIInstanceMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->enumerateInstanceNames)
          return _impl->missingEntry(reg, "enumerateInstanceNames");
        return mi->ft->enumerateInstanceNames(mi, ctx, rslt, op);
      },
      [&](const PathNames& names, const CMPIResult* rslt) {
        return _impl->own.enumerate(names.ns, names.className, rslt, true);
      });
}

Reply ObjectManager::enumerateInstances(const CMPIObjectPath* op, const PropertyList& properties) {
  Impl::RequestGate gate(*_impl);
  // Declared outside the lambda, so the name array stays valid while the provider runs. The
  // property list goes to the provider only; own.enumerate is not given it.
  PropertyArray props(properties);
  return _impl->instanceRequest(
      op,
      [&](const RegisteredClass& reg, CMPIInstanceMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->enumerateInstances) return _impl->missingEntry(reg, "enumerateInstances");
        return mi->ft->enumerateInstances(mi, ctx, rslt, op, props.get());
      },
      [&](const PathNames& names, const CMPIResult* rslt) {
        return _impl->own.enumerate(names.ns, names.className, rslt, false);
      });
}

Reply ObjectManager::getInstance(const CMPIObjectPath* op, const PropertyList& properties) {
  Impl::RequestGate gate(*_impl);
  PropertyArray props(properties);
  return _impl->instanceRequest(
      op,
      [&](const RegisteredClass& reg, CMPIInstanceMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->getInstance) return _impl->missingEntry(reg, "getInstance");
        return mi->ft->getInstance(mi, ctx, rslt, op, props.get());
      },
      [&](const PathNames& names, const CMPIResult* rslt) {
        // `op` goes along because the names only say which class is meant; the path itself selects
        // the instance.
        return _impl->own.get(names.ns, names.className, op, rslt);
      });
}

Reply ObjectManager::modifyInstance(const CMPIObjectPath* op, const CMPIInstance* instance,
                                    const PropertyList& properties) {
  Impl::RequestGate gate(*_impl);
  PropertyArray props(properties);
  return _impl->instanceRequest(
      op,
      [&](const RegisteredClass& reg, CMPIInstanceMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->modifyInstance) return _impl->missingEntry(reg, "modifyInstance");
        return mi->ft->modifyInstance(mi, ctx, rslt, op, instance, props.get());
      },
      [&](const PathNames& names, const CMPIResult*) {
        // Own instances change only through the manager's own methods, such as
        // replaceOwnInstances, so a modify request that ends up here is refused.
        return OwnInstances::Status{CMPI_RC_ERR_NOT_SUPPORTED,
                                    "instances of " + names.className + " cannot be modified"};
      });
}

Reply ObjectManager::associators(const CMPIObjectPath* op, const AssocFilter& f,
                                 const PropertyList& properties) {
  Impl::RequestGate gate(*_impl);
  PropertyArray props(properties);
  // f.assocClass decides the targets and is also passed to the MI: one provider when it is given,
  // otherwise each one that may reference the class of `op`.
  return _impl->associationRequest(
      op, f.assocClass,
      [&](const RegisteredClass& reg, CMPIAssociationMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->associators) return _impl->missingEntry(reg, "associators");
        return mi->ft->associators(mi, ctx, rslt, op, orNull(f.assocClass), orNull(f.resultClass),
                                   orNull(f.role), orNull(f.resultRole), props.get());
      });
}

Reply ObjectManager::associatorNames(const CMPIObjectPath* op, const AssocFilter& f) {
  Impl::RequestGate gate(*_impl);
  return _impl->associationRequest(
      op, f.assocClass,
      [&](const RegisteredClass& reg, CMPIAssociationMI* mi, const CMPIContext* ctx,
          const CMPIResult* rslt) {
        if (!mi->ft->associatorNames) return _impl->missingEntry(reg, "associatorNames");
        return mi->ft->associatorNames(mi, ctx, rslt, op, orNull(f.assocClass),
                                       orNull(f.resultClass), orNull(f.role), orNull(f.resultRole));
      });
}

Reply ObjectManager::references(const CMPIObjectPath* op, const AssocFilter& f,
                                const PropertyList& properties) {
  Impl::RequestGate gate(*_impl);
  PropertyArray props(properties);
  // The results of a references request are the association instances themselves, so the result
  // class plays the part the association class has in associators and chooses the provider.
  return _impl->associationRequest(op, f.resultClass,
                                   [&](const RegisteredClass& reg, CMPIAssociationMI* mi,
                                       const CMPIContext* ctx, const CMPIResult* rslt) {
                                     if (!mi->ft->references)
                                       return _impl->missingEntry(reg, "references");
                                     return mi->ft->references(mi, ctx, rslt, op,
                                                               orNull(f.resultClass),
                                                               orNull(f.role), props.get());
                                   });
}

Reply ObjectManager::referenceNames(const CMPIObjectPath* op, const AssocFilter& f) {
  Impl::RequestGate gate(*_impl);
  return _impl->associationRequest(op, f.resultClass,
                                   [&](const RegisteredClass& reg, CMPIAssociationMI* mi,
                                       const CMPIContext* ctx, const CMPIResult* rslt) {
                                     if (!mi->ft->referenceNames)
                                       return _impl->missingEntry(reg, "referenceNames");
                                     return mi->ft->referenceNames(
                                         mi, ctx, rslt, op, orNull(f.resultClass), orNull(f.role));
                                   });
}

MethodReply ObjectManager::invokeMethod(const CMPIObjectPath* op, const std::string& method,
                                        const CMPIArgs* in) {
  Impl::RequestGate gate(*_impl);
  // With null for the out-arguments, invoke makes its own and leaves a clone in the reply's `out`.
  return _impl->invoke(op, method, in, nullptr);
}

Reply ObjectManager::authorizeFilter(const CMPIObjectPath* op, const std::string& query,
                                     const std::string& owner) {
  Impl::RequestGate gate(*_impl);
  // The class name passed on is the one read from `op`, so the provider sees the class the request
  // was routed by.
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char* cls) {
    if (!mi->ft->authorizeFilter) return _impl->missingEntry(reg, "authorizeFilter");
    return mi->ft->authorizeFilter(mi, ctx, _impl->filter(query), cls, op, owner.c_str());
  });
}

Reply ObjectManager::mustPoll(const CMPIObjectPath* op, const std::string& query) {
  Impl::RequestGate gate(*_impl);
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char* cls) {
    if (!mi->ft->mustPoll) return _impl->missingEntry(reg, "mustPoll");
    return mi->ft->mustPoll(mi, ctx, _impl->filter(query), cls, op);
  });
}

Reply ObjectManager::activateFilter(const CMPIObjectPath* op, const std::string& query,
                                    bool firstActivation) {
  Impl::RequestGate gate(*_impl);
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char* cls) {
    if (!mi->ft->activateFilter) return _impl->missingEntry(reg, "activateFilter");
    // firstActivation is passed on as the caller gave it; the manager keeps no count of active
    // filters, and the same goes for lastActivation in deActivateFilter.
    return mi->ft->activateFilter(mi, ctx, _impl->filter(query), cls, op, firstActivation);
  });
}

Reply ObjectManager::deActivateFilter(const CMPIObjectPath* op, const std::string& query,
                                      bool lastActivation) {
  Impl::RequestGate gate(*_impl);
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char* cls) {
    if (!mi->ft->deActivateFilter) return _impl->missingEntry(reg, "deActivateFilter");
    return mi->ft->deActivateFilter(mi, ctx, _impl->filter(query), cls, op, lastActivation);
  });
}

Reply ObjectManager::enableIndications(const CMPIObjectPath* op) {
  Impl::RequestGate gate(*_impl);
  // The MI entry takes neither class nor path, so `op` serves only to find the provider, and the
  // class name is ignored. disableIndications works the same way.
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char*) {
    if (!mi->ft->enableIndications) return _impl->missingEntry(reg, "enableIndications");
    return mi->ft->enableIndications(mi, ctx);
  });
}

Reply ObjectManager::disableIndications(const CMPIObjectPath* op) {
  Impl::RequestGate gate(*_impl);
  return _impl->indicationRequest(op, [&](const RegisteredClass& reg, CMPIIndicationMI* mi,
                                          const CMPIContext* ctx, const char*) {
    if (!mi->ft->disableIndications) return _impl->missingEntry(reg, "disableIndications");
    return mi->ft->disableIndications(mi, ctx);
  });
}

// Blocks until the running requests are done and throws std::logic_error when called from inside
// one. The manager stays usable: the gate opens again afterwards.
void ObjectManager::unload() {
  _impl->unload();
}

std::vector<LoadedMI> ObjectManager::loaded() const {
  // Collects the libraries' lists in registration order of their locations. It does not enter the
  // gate, so it does not wait for an unload in progress.
  std::vector<LoadedMI> out;
  for (const auto& lib : _impl->libraries) {
    for (auto& mi : lib->loaded()) out.push_back(std::move(mi));
  }
  return out;
}

std::vector<std::shared_ptr<const Indication>> ObjectManager::indications(size_t from) const {
  return _impl->indications.since(from);
}

size_t ObjectManager::indicationCount() const {
  return _impl->indications.count();
}

void ObjectManager::clearIndications() {
  _impl->indications.clear();
}

void ObjectManager::setDeliveryFailure(CMPIrc rc, const std::string& message) {
  _impl->indications.setFailure(rc, message);
}

// The returned id is what removeIndicationListener needs to take the listener off again.
int ObjectManager::addIndicationListener(IndicationListener listener) {
  return _impl->indications.addListener(std::move(listener));
}

void ObjectManager::removeIndicationListener(int id) {
  _impl->indications.removeListener(id);
}

void ObjectManager::addOwnInstance(const std::string& ns, const CMPIInstance* instance) {
  _impl->own.add(ns, instance);
}

// Does not enter the gate, so it can be called from the refresh function in the middle of a
// request.
void ObjectManager::replaceOwnInstances(const std::string& ns, const std::string& className,
                                        const std::vector<const CMPIInstance*>& instances) {
  _impl->own.replace(ns, className, instances);
}

// The function runs on the thread of the request that needs it, each time an instance request
// finds no registered provider, so its cost adds to that request.
void ObjectManager::setOwnInstanceRefresh(OwnInstanceRefresh refresh) {
  _impl->setRefresh(std::move(refresh));
}

// Runs the refresh function now, without waiting for a request to need it; does nothing when none
// is set.
void ObjectManager::refreshOwnInstances() {
  _impl->refreshOwn();
}

void ObjectManager::clearOwnInstances() {
  _impl->own.clear();
}

void ObjectManager::setOwnInstanceFailure(const std::string& ns, const std::string& className,
                                          CMPIrc rc, const std::string& message) {
  _impl->own.setFailure(ns, className, rc, message);
}

}  // namespace cimom
