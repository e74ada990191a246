// cimom::ObjectManager: the object-manager side of our test CIMOM.
//
// It reads nothing itself: it is given the registered classes and the
// directories to find provider libraries in (lib<location>.so). On first need
// of a (library, provider, MI type) it dlopens the library, calls the
// library's _Generic_Create_<Type>MI factory with the registered provider name
// and keeps the MI until unload(). Requests are routed by (namespace, class)
// to the registered provider; each runs in its own CallScope, so whatever the
// provider made during the call is released when it returns. Any thread may
// send requests at any time; no lock of the object manager is held while a
// provider runs, so providers may call back in on the same thread.
//
// It also serves the providers' up-calls (deliverIndication, enumerateInstances,
// invokeMethod, getInstance) and holds the indication log and the instances the
// object manager answers for itself.
//
// Given class definitions (Options::schema), it checks what providers answer as
// a stricter object manager does (see cimom/SchemaCheck.h): every registered
// class must be declared in each of its namespaces, else construction throws
// SchemaError listing those that are not; every instance and path a provider
// returns (instance and association requests, and their name forms), every
// method result and every indication delivered is checked, and one that does
// not fit fails the request with the violation's status and a message
// "schema check: ..." naming the class and property; the reply then carries
// no answers. A method the class does not declare is refused that way before
// the provider is called (no out-arguments then). A refused indication is not logged. Its own
// instances are not checked. Without a schema nothing is checked.
//
// Ownership: the object manager owns its Broker, the loaded libraries and MIs,
// the logged indications and its own instances. Every reply owns clones of what
// the provider returned; paths and instances handed in are borrowed for the call.
#pragma once

#include "cimom/Broker.h"
#include "cimom/Handles.h"
#include "cimom/Registration.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cimom {

// Outcome of one request: the status the provider (or the object manager)
// gave, and the provider's answers, cloned.
struct Reply {
  CMPIrc rc = CMPI_RC_OK;
  std::string message;
  std::unique_ptr<ResultData> result;  // never null

  Reply();
  bool ok() const { return rc == CMPI_RC_OK; }
  const std::vector<CMPIInstance*>& instances() const { return result->instances; }
  const std::vector<CMPIObjectPath*>& paths() const { return result->paths; }
};

// Outcome of invokeMethod: also the return value and the out-arguments.
struct MethodReply : Reply {
  ArgsPtr out;  // clone of the out-arguments; null when no provider was called
  // The value the provider returned with returnData, or null if none.
  const CMPIData* returnValue() const {
    return result->data.empty() ? nullptr : &result->data.front();
  }
};

// Filters of associator and reference requests; an empty name is not given
// (the provider receives a null pointer). References use resultClass (the
// association class) and role only.
struct AssocFilter {
  std::string assocClass;
  std::string resultClass;
  std::string role;
  std::string resultRole;
};

// Names of properties to return; std::nullopt asks for all of them.
using PropertyList = std::optional<std::vector<std::string>>;

// One delivered indication: its namespace and a clone of the instance.
struct Indication {
  std::string ns;
  InstancePtr instance;
};

// How MIs are asked for and given back. Shared: one MI per (provider, MI type),
// each cleaned up with `terminating` true at unload. PerClass: one MI per
// registered class and MI type, each from a factory call of its own, and at
// unload one terminating cleanup per (provider, MI type) only, the others left
// uncleaned, as some CIMOMs shut down.
enum class MIPattern { Shared, PerClass };

// One MI the object manager currently holds.
struct LoadedMI {
  std::string location;
  std::string provider;
  MIType type;
};

class ObjectManager {
 public:
  struct Options {
    std::vector<RegisteredClass> registration;
    std::vector<std::string> libraryDirs;  // searched in order
    Broker::Options broker;
    MIPattern miPattern = MIPattern::Shared;
    std::shared_ptr<const Schema> schema;  // null: answers are not checked
  };

  // Throws SchemaError when a registered class is not in the schema.
  explicit ObjectManager(Options options);
  ~ObjectManager();  // unloads
  ObjectManager(const ObjectManager&) = delete;
  ObjectManager& operator=(const ObjectManager&) = delete;

  const CMPIBroker* broker() const;
  // A fresh invocation context owned by the caller, for acting as a provider.
  ContextPtr newContext() const;
  const std::vector<RegisteredClass>& registration() const;

  // The registered class serving `type` for (ns, className), or null.
  const RegisteredClass* route(const std::string& ns, const std::string& className,
                               MIType type) const;

  // Instance requests. A class path (namespace and class) selects the
  // provider; classes with no instance provider are answered from the object
  // manager's own instances when it has any.
  Reply enumerateInstanceNames(const CMPIObjectPath* classPath);
  Reply enumerateInstances(const CMPIObjectPath* classPath, const PropertyList& properties = {});
  Reply getInstance(const CMPIObjectPath* path, const PropertyList& properties = {});
  Reply modifyInstance(const CMPIObjectPath* path, const CMPIInstance* instance,
                       const PropertyList& properties);

  // Association requests go to the association providers registered in the
  // path's namespace that serve an association class with a reference the
  // path's class can fill (by the schema; without one, or for a class it does
  // not declare, to every one of them), or, with filter.assocClass
  // (references: resultClass) given, only to that class's provider. Answers
  // are concatenated in registration order; the first failure is the reply's
  // status.
  Reply associators(const CMPIObjectPath* path, const AssocFilter& filter = {},
                    const PropertyList& properties = {});
  Reply associatorNames(const CMPIObjectPath* path, const AssocFilter& filter = {});
  Reply references(const CMPIObjectPath* path, const AssocFilter& filter = {},
                   const PropertyList& properties = {});
  Reply referenceNames(const CMPIObjectPath* path, const AssocFilter& filter = {});

  // Invokes `method` through the method MI registered for the path's class.
  MethodReply invokeMethod(const CMPIObjectPath* path, const std::string& method,
                           const CMPIArgs* in = nullptr);

  // Indication MI calls, routed by the class path's (namespace, class). The
  // filter is a select expression made from `query` (WQL), or null when the
  // broker cannot make one.
  Reply authorizeFilter(const CMPIObjectPath* classPath, const std::string& query,
                        const std::string& owner);
  Reply mustPoll(const CMPIObjectPath* classPath, const std::string& query);
  Reply activateFilter(const CMPIObjectPath* classPath, const std::string& query,
                       bool firstActivation);
  Reply deActivateFilter(const CMPIObjectPath* classPath, const std::string& query,
                         bool lastActivation);
  Reply enableIndications(const CMPIObjectPath* classPath);
  Reply disableIndications(const CMPIObjectPath* classPath);

  // Calls cleanup(terminating true) on every MI held, then dlcloses the
  // libraries. Waits for requests in progress; a later request loads again.
  void unload();
  std::vector<LoadedMI> loaded() const;

  // The indication log: everything delivered so far, from index `from` on.
  std::vector<std::shared_ptr<const Indication>> indications(size_t from = 0) const;
  size_t indicationCount() const;
  void clearIndications();
  // Makes deliverIndication fail with `rc` (CMPI_RC_OK delivers again).
  void setDeliveryFailure(CMPIrc rc, const std::string& message = std::string());
  // Called on the delivering thread after each logged indication.
  using IndicationListener = std::function<void(const Indication&)>;
  int addIndicationListener(IndicationListener listener);
  void removeIndicationListener(int id);

  // Instances the object manager answers for itself (e.g. the hypervisor's
  // software identity in "root/cimv2", see cimom/HypervisorIdentity.h). The
  // instance is cloned; its class is that of its object path.
  void addOwnInstance(const std::string& ns, const CMPIInstance* instance);
  // Replaces every own instance of (ns, className) with clones of `instances`
  // (each of class className) at once; an empty list removes them.
  void replaceOwnInstances(const std::string& ns, const std::string& className,
                           const std::vector<const CMPIInstance*>& instances);
  void clearOwnInstances();
  // A function that brings the own instances up to date, for instances that
  // follow a source that may change. The object manager calls it before it
  // answers an instance request for a class that no provider serves, on the
  // requesting thread and with none of its own locks held, so it must be
  // thread-safe and cheap when nothing changed. Setting another replaces it;
  // an empty function removes it.
  using OwnInstanceRefresh = std::function<void(ObjectManager&)>;
  void setOwnInstanceRefresh(OwnInstanceRefresh refresh);
  // Calls the refresh function now (nothing when none is set).
  void refreshOwnInstances();
  // Makes requests for own instances of (ns, className) fail with `rc`
  // (CMPI_RC_OK answers again).
  void setOwnInstanceFailure(const std::string& ns, const std::string& className, CMPIrc rc,
                             const std::string& message = std::string());

 private:
  class Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace cimom
