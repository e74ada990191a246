// cimom::ProviderLibrary: one provider shared library and the MIs made from it.
//
// The set of (provider name, MI type) slots is fixed at construction from the
// registration; the library is dlopened on first need and each slot's MI is
// made once through the library's _Generic_Create_<Type>MI factory. A factory
// runs under its own slot's lock only, so different MIs of one library may be
// created at the same time. A null MI is not kept: the next request asks the
// factory again.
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

  ProviderLibrary(std::string location, std::vector<std::string> libraryDirs,
                  const std::vector<std::string>& providers);
  ~ProviderLibrary();
  ProviderLibrary(const ProviderLibrary&) = delete;
  ProviderLibrary& operator=(const ProviderLibrary&) = delete;

  const std::string& location() const { return _location; }

  // The MI of `provider` for `type`, made on first need. Thread-safe.
  Acquired acquire(const Broker& broker, const std::string& provider, MIType type);

  // Calls cleanup(terminating) on every MI held, forgets them and dlcloses
  // the library. No request may be using the MIs.
  void unload(const Broker& broker);

  std::vector<LoadedMI> loaded() const;

 private:
  struct Slot {
    std::string provider;
    MIType type;
    mutable std::mutex mutex;
    void* mi = nullptr;
  };

  Slot* findSlot(const std::string& provider, MIType type) const;
  void* symbol(const char* name, std::string& error);
  std::string findFile() const;
  void* create(const Broker& broker, Slot& slot, Acquired& out);

  std::string _location;
  std::vector<std::string> _dirs;
  std::vector<std::unique_ptr<Slot>> _slots;  // fixed after construction
  std::mutex _handleMutex;
  void* _handle = nullptr;
};

}  // namespace cimom
