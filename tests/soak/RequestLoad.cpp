/*
 * Turns the registered classes into a list of targets and walks that list from several threads. A
 * client loops over the targets from its own starting point; visitTarget() sends a target's
 * requests, and their replies pass through record(), which fills a Tally private to that client.
 * When a client ends, add() merges its Tally into the shared one under the mutex. expected()
 * derives from the same tables and labels which pairs ought to have succeeded, so a request added
 * to the visit functions has to be added there too. The order of calls is start(), stop(),
 * completeCoverage(), then unanswered().
 */
#include "RequestLoad.h"

#include "cimom/Broker.h"
#include "cimom/Registration.h"
#include "cimom/Text.h"

#include <strings.h>

#include <algorithm>
#include <random>

namespace soak {
namespace {

using Random = std::minstd_rand;
using Tally = RequestLoad::Tally;

// Client i is seeded with this plus i, and completeCoverage() with this plus the number of
// clients: with 16 clients, 1009 to 1024 and then 1025. No two of them share a seed.
constexpr unsigned kFirstSeed = 1009;
constexpr std::size_t kPathsPerVisit = 1;
const char* const kFilterOwner = "soak-client";
const char* const kWritableClass = "ZEL_MPMemberOfCollection";
const char* const kWritableProperty = "Included";

// The requests every class served by an instance provider receives.
const char* const kInstanceRequests[] = {
    "enumerateInstanceNames", "enumerateInstances", "getInstance", "associatorNames", "associators",
    "referenceNames",         "references",
};
// Labels of their own keep the filtered requests apart from the plain ones in the tally; under a
// shared label, a plain success would hide a filtered request that never succeeds.
const char* const kFilteredAssociatorNames = "associatorNames (this association)";
const char* const kFilteredReferenceNames = "referenceNames (this association)";
const char* const kModify = "modifyInstance";
// The order counts: visitIndication() records authorizeFilter under entry 0 and mustPoll under
// entry 1.
const char* const kIndicationRequests[] = {"authorizeFilter", "mustPoll"};

// What a request may answer besides success.
enum class Allowed { OnlySuccess, NotFoundToo };

// CIM class names do not depend on case, so a registration may spell one differently from the
// constants here.
bool sameName(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// The label leaves the arguments out, so the two PostStatus entries of safeMethods() share one
// pair, and a success of either covers both.
std::string methodRequest(const char* method) {
  return std::string("invokeMethod ") + method;
}

// One client's view of the work: its object manager, its counters, its random numbers.
struct Client {
  // Only references: the tally and the random numbers live on the stack of the one thread that
  // uses them, so they need no lock.
  cimom::ObjectManager& om;
  const AssociationIndex& associations;
  Tally& tally;
  Random& random;
};

// Associator and reference requests go through all associations once in this many
// times, else through one that can name the class, picked at random.
constexpr unsigned kUnfilteredShare = 8;

// The association an associator or reference request goes through: empty for all.
std::string throughWhich(Client& c, const std::string& ns, const std::string& className) {
  // Testing for an empty list first also keeps the last modulo from dividing by zero. With three
  // associations, a first draw of 16 gives all of them (16 % 8 is 0); a first draw of 17 and a
  // second of 11 give the entry at index 2.
  const std::vector<std::string>& naming = c.associations.naming(ns, className);
  if (naming.empty() || c.random() % kUnfilteredShare == 0) return std::string();
  return naming[c.random() % naming.size()];
}

// A tolerated "not found" counts as a request but neither as answered nor as a problem, so a pair
// that met nothing but vanished instances still shows up in unanswered().
void record(Client& c, const std::string& request, const std::string& className,
            const std::string& target, const cimom::Reply& reply, Allowed allowed) {
  ++c.tally.requests;
  if (reply.ok()) {
    // This text must equal what expected() builds, character for character, such as "getInstance
    // ZEL_VLDiskDrive".
    c.tally.answered.insert(request + " " + className);
    return;
  }
  if (allowed == Allowed::NotFoundToo && reply.rc == CMPI_RC_ERR_NOT_FOUND) return;
  // The count goes on after the texts stop: 45 failures give a count of 45 and 40 texts.
  ++c.tally.problemCount;
  if (c.tally.problems.size() < RequestLoad::kKeptProblems) {
    c.tally.problems.push_back(request + " " + target + ": " +
                               cimom::statusText(reply.rc, reply.message));
  }
}

cimom::MethodReply invoke(cimom::ObjectManager& om, const CMPIObjectPath* op,
                          const RequestLoad::SafeMethod& method) {
  cimom::CallScope scope;
  const CMPIBroker* mb = om.broker();
  CMPIArgs* in = mb->eft->newArgs(mb, nullptr);
  for (const char* argument : method.arguments) {
    // The text carries name, type and value together: "Duration=uint32:1" becomes an argument
    // Duration of type uint32 with the value 1.
    const cimom::TypedValue value = cimom::parseTypedValue(mb, argument);
    in->ft->addArg(in, value.name.c_str(), &value.data.value, value.data.type);
  }
  return om.invokeMethod(op, method.method, in);
}

cimom::Reply modifyIncluded(cimom::ObjectManager& om, const CMPIObjectPath* op, bool included) {
  cimom::CallScope scope;
  const CMPIBroker* mb = om.broker();
  CMPIInstance* instance = mb->eft->newInstance(mb, op, nullptr);
  CMPIValue value;
  value.boolean = included ? 1 : 0;
  instance->ft->setProperty(instance, kWritableProperty, &value, CMPI_boolean);
  // The property list limits the change to the one property, so the instance need not carry values
  // for the others.
  return om.modifyInstance(op, instance, std::vector<std::string>{kWritableProperty});
}

// Associator and reference names of each instance an association names, filtered to
// that association.
void visitEndpoints(Client& c, const std::string& className, const CMPIObjectPath* op) {
  cimom::CallScope scope;
  const unsigned keys = op->ft->getKeyCount(op, nullptr);
  for (unsigned i = 0; i < keys; ++i) {
    const CMPIData key = op->ft->getKeyAt(op, i, nullptr, nullptr);
    // An association's ends are the keys of reference type; other keys name no instance to ask
    // about.
    if (key.type != CMPI_ref || key.value.ref == nullptr) continue;
    const std::string target = cimom::formatObjectPath(key.value.ref);
    cimom::AssocFilter byAssociation;
    byAssociation.assocClass = className;
    record(c, kFilteredAssociatorNames, className, target,
           c.om.associatorNames(key.value.ref, byAssociation), Allowed::NotFoundToo);
    // referenceNames answers with association paths, so the association is its result class;
    // associatorNames answers with the instances at the far end, so above it goes into assocClass.
    cimom::AssocFilter byResult;
    byResult.resultClass = className;
    record(c, kFilteredReferenceNames, className, target,
           c.om.referenceNames(key.value.ref, byResult), Allowed::NotFoundToo);
  }
}

void visitPath(Client& c, const std::string& ns, const std::string& className, bool association,
               const CMPIObjectPath* op) {
  const std::string target = cimom::formatObjectPath(op);
  // Another thread may change the hardware between the enumeration and any request below, so all
  // of them accept a missing instance.
  const Allowed gone = Allowed::NotFoundToo;
  record(c, "getInstance", className, target, c.om.getInstance(op), gone);
  cimom::AssocFilter through;
  // Drawn anew before each of the four requests, so one visit can go through four different
  // associations.
  through.assocClass = throughWhich(c, ns, className);
  record(c, "associatorNames", className, target, c.om.associatorNames(op, through), gone);
  through.assocClass = throughWhich(c, ns, className);
  record(c, "associators", className, target, c.om.associators(op, through), gone);
  cimom::AssocFilter naming;
  naming.resultClass = throughWhich(c, ns, className);
  record(c, "referenceNames", className, target, c.om.referenceNames(op, naming), gone);
  naming.resultClass = throughWhich(c, ns, className);
  record(c, "references", className, target, c.om.references(op, naming), gone);
  if (association) visitEndpoints(c, className, op);
  for (const RequestLoad::SafeMethod& method : RequestLoad::safeMethods()) {
    if (!sameName(className, method.className)) continue;
    record(c, methodRequest(method.method), className, target, invoke(c.om, op, method), gone);
  }
  if (sameName(className, kWritableClass)) {
    // Clients overwrite each other's value, so what is left after stop() is arbitrary; a caller
    // that needs a certain value must set it afterwards.
    const bool included = c.random() % 2 == 0;
    record(c, kModify, className, target, modifyIncluded(c.om, op, included), gone);
  }
}

void visitClass(Client& c, const std::string& ns, const std::string& className, bool association) {
  cimom::CallScope scope;
  const CMPIBroker* mb = c.om.broker();
  const CMPIObjectPath* cls = mb->eft->newObjectPath(mb, ns.c_str(), className.c_str(), nullptr);
  const std::string target = ns + ":" + className;
  const cimom::Reply names = c.om.enumerateInstanceNames(cls);
  record(c, "enumerateInstanceNames", className, target, names, Allowed::OnlySuccess);
  record(c, "enumerateInstances", className, target, c.om.enumerateInstances(cls),
         Allowed::OnlySuccess);
  // With no paths the loop body is not entered, so the modulo by count never sees zero. The
  // requests on a path are then not sent, and a class that stays without instances keeps those
  // pairs unanswered.
  const std::size_t count = names.paths().size();
  for (std::size_t i = 0; i < std::min(count, kPathsPerVisit); ++i) {
    visitPath(c, ns, className, association, names.paths()[c.random() % count]);
  }
}

void visitIndication(Client& c, const std::string& ns, const std::string& className) {
  cimom::CallScope scope;
  const CMPIBroker* mb = c.om.broker();
  const CMPIObjectPath* cls = mb->eft->newObjectPath(mb, ns.c_str(), className.c_str(), nullptr);
  const std::string target = ns + ":" + className;
  const std::string query = "SELECT * FROM " + className;
  record(c, kIndicationRequests[0], className, target,
         c.om.authorizeFilter(cls, query, kFilterOwner), Allowed::OnlySuccess);
  record(c, kIndicationRequests[1], className, target, c.om.mustPoll(cls, query),
         Allowed::OnlySuccess);
}

void visitTarget(Client& c, const std::string& ns, const std::string& className, bool association,
                 bool indication) {
  // A class served by both kinds of provider gets the indication requests only; expected() makes
  // the same choice.
  if (indication) {
    visitIndication(c, ns, className);
  } else {
    visitClass(c, ns, className, association);
  }
}

}  // namespace

const std::vector<RequestLoad::SafeMethod>& RequestLoad::safeMethods() {
  // Blinking drives changes nothing in the model; a status posted under the name of a
  // class that posts its own is put right by that class's next round; a queued test
  // alert is answered "already queued" until the next round sends it.
  static const std::vector<SafeMethod> methods = {
      {"ZEL_VLArraySystem", "Identify", {"Duration=uint32:1"}},
      {"ZEL_VLDiskDrive", "Identify", {"Duration=uint32:1"}},
      {"ZEL_VLStorageVolume", "Identify", {"Duration=uint32:1"}},
      {"ZEL_ComputerSystem",
       "PostStatus",
       {"ClassName=string:ZEL_VLStorageSpecificCollection", "Status=uint16:3"}},
      {"ZEL_ComputerSystem",
       "PostStatus",
       {"ClassName=string:ZEL_MPCollection", "Status=uint16:6"}},
      {"ZEL_ComputerSystem", "SendTestIndication", {"EventID=uint32:101"}},
  };
  // An entry added here is both sent by visitPath() and demanded by expected(), so it must be
  // harmless to repeat and able to succeed.
  return methods;
}

RequestLoad::RequestLoad(cimom::ObjectManager& om, const cimom::Schema& schema, unsigned clients)
    : _om(om), _associations(om.registration(), schema), _clients(clients) {
  for (const cimom::RegisteredClass& reg : om.registration()) {
    const bool instances = reg.serves(cimom::MIType::Instance);
    const bool indications = reg.serves(cimom::MIType::Indication);
    if (!instances && !indications) continue;
    for (const std::string& ns : reg.namespaces) {
      // A class the schema does not declare counts as no association and gets no filtered
      // requests. A class in two namespaces becomes two targets, but its pairs carry no namespace,
      // so a success in either one covers both.
      const cimom::SchemaClass* declared = schema.find(ns, reg.className);
      _targets.push_back(
          Target{ns, reg.className, declared != nullptr && declared->association, indications});
    }
  }
}

RequestLoad::~RequestLoad() {
  // Destroying a thread that was not joined ends the program. After an earlier stop() there are no
  // threads left and this does nothing.
  stop();
}

void RequestLoad::start() {
  // Cleared before the first thread starts, so the load can run again after a stop(); the tally
  // then goes on adding up.
  _stop = false;
  for (unsigned i = 0; i < _clients; ++i) _threads.emplace_back([this, i] { client(i); });
}

void RequestLoad::stop() {
  _stop = true;
  for (std::thread& thread : _threads) thread.join();
  _threads.clear();
}

void RequestLoad::client(unsigned index) {
  Tally tally;
  Random random(kFirstSeed + index);
  Client c{_om, _associations, tally, random};
  // The clients start spread over the classes, so that different classes are asked at once,
  // and each goes on at least until it reaches the next one's starting point.
  std::size_t next = _targets.size() * index / _clients;
  // Rounded up, because the starting points are at most this far apart. With 50 targets and 16
  // clients the share is 65 / 16 = 4; client 1 starts at 3, client 2 at 6, and client 15 covers 46
  // to 49.
  const std::size_t share = (_targets.size() + _clients - 1) / _clients;
  for (std::size_t visited = 0; !_stop || visited < share; ++visited) {
    const Target& target = _targets[next];
    next = (next + 1) % _targets.size();
    visitTarget(c, target.ns, target.className, target.association, target.indication);
  }
  add(tally);
}

void RequestLoad::completeCoverage() {
  const std::vector<std::string> missing = unanswered();
  Tally tally;
  Random random(kFirstSeed + _clients);
  Client c{_om, _associations, tally, random};
  for (const Target& target : _targets) {
    // Request labels may contain spaces, so the class is matched from the end of the pair. The
    // leading space stops a class whose name merely ends the same way from matching, and the size
    // test below keeps the subtraction from wrapping around.
    const std::string suffix = " " + target.className;
    const bool needed = std::any_of(missing.begin(), missing.end(), [&](const std::string& pair) {
      return pair.size() > suffix.size() &&
             pair.compare(pair.size() - suffix.size(), suffix.size(), suffix) == 0;
    });
    // Repeats the whole visit, not just the missing request; problems met here count like those
    // under load.
    if (needed) visitTarget(c, target.ns, target.className, target.association, target.indication);
  }
  add(tally);
}

void RequestLoad::add(const Tally& client) {
  std::lock_guard<std::mutex> lock(_mutex);
  _tally.requests += client.requests;
  _tally.problemCount += client.problemCount;
  for (const std::string& problem : client.problems) {
    // The limit applies again here, as each client may bring up to 40 texts of its own.
    if (_tally.problems.size() < kKeptProblems) _tally.problems.push_back(problem);
  }
  _tally.answered.insert(client.answered.begin(), client.answered.end());
}

RequestLoad::Tally RequestLoad::tally() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _tally;
}

std::vector<std::string> RequestLoad::expected() const {
  std::vector<std::string> pairs;
  for (const Target& target : _targets) {
    const std::string& cls = target.className;
    if (target.indication) {
      // The parentheses make a std::string first; two plain character pointers cannot be added.
      for (const char* request : kIndicationRequests) pairs.push_back(request + (" " + cls));
      continue;
    }
    for (const char* request : kInstanceRequests) pairs.push_back(request + (" " + cls));
    if (target.association) {
      pairs.push_back(kFilteredAssociatorNames + (" " + cls));
      pairs.push_back(kFilteredReferenceNames + (" " + cls));
    }
    for (const SafeMethod& method : safeMethods()) {
      if (sameName(cls, method.className))
        pairs.push_back(methodRequest(method.method) + " " + cls);
    }
    if (sameName(cls, kWritableClass)) pairs.push_back(kModify + (" " + cls));
  }
  return pairs;
}

std::vector<std::string> RequestLoad::unanswered() const {
  const Tally all = tally();
  std::vector<std::string> missing;
  for (const std::string& pair : expected()) {
    if (all.answered.count(pair) == 0) missing.push_back(pair);
  }
  std::sort(missing.begin(), missing.end());
  // Duplicates come from classes in several namespaces and from methods listed twice; unique()
  // drops only neighbours, hence the sort before it.
  missing.erase(std::unique(missing.begin(), missing.end()), missing.end());
  return missing;
}

}  // namespace soak
