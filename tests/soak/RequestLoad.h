// RequestLoad: CIM clients sending every kind of request to the provider libraries at
// once, from threads of their own, until told to stop.
//
// The requests are what a CIMOM sends on its clients' behalf: for every registered class
// that an instance provider serves, enumerate names, enumerate instances, and for some
// of the paths just enumerated get instance, associator names, associators, reference
// names and references (mostly through one association that can name the class, now
// and then through all of them; for an association, also associator and reference names
// filtered to it from each instance it names); the methods that may be called again and again
// (safeMethods()); modification of the one writable property (the management
// processor's member filter, "Included"); and, for every indication class, filter
// authorization and the polling question. Each client visits the classes in turn from
// its own starting point and picks paths and values at random from its own seed.
//
// An answer must succeed, except that a request on a path enumerated earlier may find
// the instance gone (CMPI_RC_ERR_NOT_FOUND) when the hardware changed meanwhile. The
// object manager checks every answer against the class definitions, so an answer that
// does not fit them fails the request and is counted as a problem here.
//
// The load borrows the object manager, which must outlive it. Its counters are kept
// per client and added up under a mutex when the client ends; the accessors are meant
// for after stop().
#pragma once

#include "AssociationIndex.h"

#include "cimom/ObjectManager.h"
#include "cimom/Schema.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace soak {

class RequestLoad {
 public:
  // A method the load calls on every instance of its class it visits.
  struct SafeMethod {
    const char* className;
    const char* method;
    std::vector<const char*> arguments;  // NAME=TYPE:VALUE
  };
  static const std::vector<SafeMethod>& safeMethods();

  // What the clients saw, added up.
  struct Tally {
    std::size_t requests = 0;
    std::size_t problemCount = 0;
    std::vector<std::string> problems;  // the first kKeptProblems
    std::set<std::string> answered;     // "REQUEST CLASS" that succeeded at least once
  };
  static constexpr std::size_t kKeptProblems = 40;

  // `schema` tells the association classes; it is read in the constructor only.
  RequestLoad(cimom::ObjectManager& om, const cimom::Schema& schema, unsigned clients);
  ~RequestLoad();
  RequestLoad(const RequestLoad&) = delete;
  RequestLoad& operator=(const RequestLoad&) = delete;

  void start();
  // Asks every client to end and waits for them. A client ends once it has visited its
  // share of the classes (the clients together visit every one) and finished its visit.
  void stop();
  // After stop(): visits, on the calling thread, every class with a request that never
  // succeeded under load (a slow build may have reached a class only while its instances
  // changed), so that unanswered() names only what never succeeds.
  void completeCoverage();

  Tally tally() const;
  // The "REQUEST CLASS" pairs the load sends that never once succeeded.
  std::vector<std::string> unanswered() const;

 private:
  struct Target {
    std::string ns;
    std::string className;
    bool association = false;  // declared an association
    bool indication = false;   // served by an indication provider
  };

  void client(unsigned index);

  void add(const Tally& client);
  std::vector<std::string> expected() const;

  cimom::ObjectManager& _om;
  const AssociationIndex _associations;
  const unsigned _clients;
  std::vector<Target> _targets;
  std::atomic<bool> _stop{false};
  std::vector<std::thread> _threads;
  mutable std::mutex _mutex;
  Tally _tally;  // guarded by _mutex
};

}  // namespace soak
