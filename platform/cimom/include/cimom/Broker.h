// cimom::Broker: the broker side of CMPI 2.0 for our test object manager.
//
// A Broker owns one CMPIBroker with all four function tables (bft, eft, xft, mft)
// and the encapsulated data types a provider creates through it (object path,
// instance, args, array, string, date-time, enumeration, context, select
// expression, error). Results are made by the object manager with newResult().
//
// Ownership: an object created through the broker's eft while a CallScope is
// active on the calling thread belongs to that scope and is released when the
// scope ends, as a real CIMOM releases what a provider made during one request.
// An object made by clone() belongs to whoever called clone() and lives until
// its release(). Objects created with no scope active belong to the caller.
//
// Up-calls that a provider makes through the broker (deliverIndication,
// enumerateInstances, invokeMethod, getInstance) are handed to the installed
// Upcalls object; with none installed they fail with CMPI_RC_ERR_NOT_SUPPORTED.
#pragma once

#include <cmpidt.h>
#include <cmpift.h>

#include <memory>
#include <string>
#include <vector>

namespace cimom {

// What the object manager does with a provider's up-calls. Every pointer handed
// in stays valid for the duration of the call only; the returned objects are
// created within the caller's CallScope.
class Upcalls {
 public:
  virtual ~Upcalls() = default;
  virtual CMPIStatus deliverIndication(const CMPIContext* ctx, const char* ns,
                                       const CMPIInstance* ind) = 0;
  virtual CMPIEnumeration* enumerateInstances(const CMPIContext* ctx, const CMPIObjectPath* op,
                                              const char** properties, CMPIStatus* rc) = 0;
  virtual CMPIData invokeMethod(const CMPIContext* ctx, const CMPIObjectPath* op,
                                const char* method, const CMPIArgs* in, CMPIArgs* out,
                                CMPIStatus* rc) = 0;
  virtual CMPIInstance* getInstance(const CMPIContext* ctx, const CMPIObjectPath* op,
                                    const char** properties, CMPIStatus* rc) = 0;
};

// Collected answers of one MI call: what the provider returned through the
// CMPIResult, in order. Instances and paths are clones owned by this object.
struct ResultData {
  std::vector<CMPIInstance*> instances;
  std::vector<CMPIObjectPath*> paths;
  std::vector<CMPIData> data;      // string/array/instance/ref values are clones
  std::vector<CMPIError*> errors;  // clones of what returnError handed in
  bool done = false;
  ResultData() = default;
  ResultData(const ResultData&) = delete;
  ResultData& operator=(const ResultData&) = delete;
  ~ResultData();
};

class Broker {
 public:
  struct Options {
    // Reported in CMPIBrokerFT::brokerVersion (CMPI 2.0 is 200).
    CMPIVersion version = 200;
    // Names of broker function-table entries to leave null, to test providers
    // against object managers that do not fill every entry (for example
    // "deliverIndication", "newDateTimeFromChars"). Names of bft, eft, xft and
    // mft entries are accepted.
    std::vector<std::string> nullEntries;
  };

  // What logMessage and trace recorded (the latest kLogRecords of them).
  struct LogRecord {
    enum class Kind { Log, Trace };
    Kind kind = Kind::Log;
    int level = 0;       // severity of a log message, level of a trace
    std::string source;  // message id of a log message, component of a trace
    std::string text;
  };
  static constexpr size_t kLogRecords = 1000;

  Broker();
  // Throws std::invalid_argument for a name in nullEntries that names no entry.
  explicit Broker(const Options& options);
  ~Broker();
  Broker(const Broker&) = delete;
  Broker& operator=(const Broker&) = delete;

  const CMPIBroker* cmpi() const;

  // Not owned; must outlive every call that can reach it. Null uninstalls.
  void setUpcalls(Upcalls* upcalls);

  // A fresh invocation context, owned by the caller (release it with its ft).
  // Its one entry is CMPIInvocationFlags, a CMPI_uint32 0.
  CMPIContext* newContext() const;

  // A result that collects into `into`; owned by the caller (release it).
  CMPIResult* newResult(ResultData& into) const;

  // An enumeration over clones of the given values (instances or paths), for
  // answering a provider's enumerateInstances up-call. Made like any other
  // broker object: it belongs to the innermost CallScope of this thread
  // (or, with none open, to the caller).
  CMPIEnumeration* newEnumeration(const std::vector<CMPIData>& values) const;
  // The same over the given instances or paths.
  CMPIEnumeration* newEnumeration(const std::vector<CMPIInstance*>& instances) const;
  CMPIEnumeration* newEnumeration(const std::vector<CMPIObjectPath*>& paths) const;

  // A select expression standing for `query` (no query engine: it only
  // remembers the text), to hand to an indication provider; owned by the caller.
  CMPISelectExp* newSelectExp(const char* query, const char* language) const;

  std::vector<LogRecord> logRecords() const;

  // Objects and memory blocks of all brokers alive in this process, for
  // finding leaks and early releases in tests.
  static size_t liveObjects();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// While alive on a thread, everything made through any Broker on that thread
// (except clones) is released when the scope ends. Scopes nest: an up-call that
// runs another provider's MI call opens its own scope inside the caller's.
class CallScope {
 public:
  CallScope();
  ~CallScope();
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  // Number of objects this scope will release.
  size_t size() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace cimom
