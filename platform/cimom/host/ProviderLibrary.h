// cimom::ProviderLibrary: one provider shared library and the MIs made from it.
//
// The set of (provider name, MI type) slots is fixed at construction from the
// registration; the library is dlopened on first need and each slot's MI is
// made once through the library's _Generic_Create_<Type>MI factory. A factory
// runs under its own slot's lock only, so different MIs of one library may be
// created at the same time. A null MI is not kept: the next request asks the
// factory again.
//
// With MIPattern::PerClass a slot is (provider, class, MI type): each
// registered class gets an MI of its own from a factory call of its own, and
// unload() cleans up only the first MI of each (provider, MI type), as some
// CIMOMs do at shutdown; the other MIs are forgotten uncleaned.
//
// Ownership: the library owns its dlopen handle; the MIs belong to the provider
// and are given back through cleanup() in unload().
#pragma once

#include "cimom/Broker.h"
#include "cimom/ObjectManager.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace cimom {

class ProviderLibrary {
 public:
  // The MI of one slot, or why there is none.
  struct Acquired {
    void* mi = nullptr;  // CMPIInstanceMI*, CMPIAssociationMI*, ... by type
    CMPIrc rc = CMPI_RC_OK;
    std::string message;
  };

  // One (provider, class) per MI to make; the class is empty for MIPattern::Shared.
  struct MIKey {
    std::string provider;
    std::string className;
  };

  ProviderLibrary(std::string location, std::vector<std::string> libraryDirs,
                  const std::vector<MIKey>& keys, MIPattern pattern);
  ~ProviderLibrary();
  ProviderLibrary(const ProviderLibrary&) = delete;
  ProviderLibrary& operator=(const ProviderLibrary&) = delete;

  const std::string& location() const { return _location; }

  // The MI of `provider` (and, per class, `className`) for `type`, made on first
  // need. Thread-safe.
  Acquired acquire(const Broker& broker, const std::string& provider, const std::string& className,
                   MIType type);

  // Calls cleanup(terminating) on every MI held (per class: on the first of each
  // provider and type), forgets them and dlcloses the library. No request may be
  // using the MIs.
  void unload(const Broker& broker);

  std::vector<LoadedMI> loaded() const;

 private:
  struct Slot {
    std::string provider;
    std::string className;  // empty for MIPattern::Shared
    MIType type;
    mutable std::mutex mutex;
    void* mi = nullptr;
  };

  Slot* findSlot(const std::string& provider, const std::string& className, MIType type) const;
  void* symbol(const char* name, std::string& error);
  std::string findFile() const;
  void* create(const Broker& broker, Slot& slot, Acquired& out);

  std::string _location;
  std::vector<std::string> _dirs;
  MIPattern _pattern;
  std::vector<std::unique_ptr<Slot>> _slots;  // fixed after construction
  std::mutex _handleMutex;
  void* _handle = nullptr;
};

}  // namespace cimom
