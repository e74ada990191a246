// cimom::OwnInstances: instances the object manager answers for itself.
//
// Kept per (namespace, class) as clones whose object paths carry the
// namespace; a test can make the requests of one class fail instead. Answers
// go into a CMPIResult like a provider's, so they are cloned again there. The
// instances of one class can be replaced as a whole, so that a request sees
// either the old set or the new one.
#pragma once

#include "cimom/Handles.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <mutex>
#include <string>
#include <vector>

namespace cimom {

class OwnInstances {
 public:
  struct Status {
    CMPIrc rc = CMPI_RC_OK;
    std::string message;
  };

  void add(const std::string& ns, const CMPIInstance* inst);
  // Replaces the instances of (ns, className) with clones of `instances`
  // (each of class className); an empty list removes them.
  void replace(const std::string& ns, const std::string& className,
               const std::vector<const CMPIInstance*>& instances);
  void clear();
  void setFailure(const std::string& ns, const std::string& className, CMPIrc rc,
                  const std::string& message);

  // True when (ns, className) has instances or a failure set.
  bool holds(const std::string& ns, const std::string& className) const;
  // True when anything is held in the namespace.
  bool holdsNamespace(const std::string& ns) const;

  Status enumerate(const std::string& ns, const std::string& className, const CMPIResult* rslt,
                   bool namesOnly) const;
  Status get(const std::string& ns, const std::string& className, const CMPIObjectPath* op,
             const CMPIResult* rslt) const;

 private:
  struct Entry {
    std::string ns;
    std::string className;
    InstancePtr instance;
  };
  struct Failure {
    std::string ns;
    std::string className;
    Status status;
  };

  static Entry entryOf(const std::string& ns, const CMPIInstance* inst);
  const Failure* failure(const std::string& ns, const std::string& className) const;

  mutable std::mutex _mutex;
  std::vector<Entry> _entries;
  std::vector<Failure> _failures;
};

}  // namespace cimom
