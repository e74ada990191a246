// Loading of provider libraries and their MIs (see ProviderLibrary.h).
#include "ProviderLibrary.h"

#include <dlfcn.h>

#include <sys/stat.h>
#include <algorithm>
#include <utility>

namespace cimom {

namespace {

// The factory every MI type shares apart from its result type.
using GenericFactory = void* (*)(const CMPIBroker*, const CMPIContext*, const char*, CMPIStatus*);

// The symbol depends on the MI type alone. Which provider is wanted is told to the factory by the
// name create() passes, so one library can serve several providers through the same symbol.
const char* factoryName(MIType type) {
  switch (type) {
    case MIType::Instance:
      return "_Generic_Create_InstanceMI";
    case MIType::Association:
      return "_Generic_Create_AssociationMI";
    case MIType::Method:
      return "_Generic_Create_MethodMI";
    case MIType::Indication:
      return "_Generic_Create_IndicationMI";
  }
  return "";
}

// stat() follows symbolic links, so a link to a regular file counts, while a directory or a
// dangling link does not.
bool isFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string statusText(const CMPIStatus& st) {
  if (!st.msg || !st.msg->ft) return std::string();
  const char* text = st.msg->ft->getCharPtr(st.msg, nullptr);
  return text ? text : "";
}

// MI must be the type the slot's factory produced, because the cast from void* checks nothing. An
// MI without a function table or a cleanup function is skipped. The final argument 1 tells the
// provider that it is terminating.
template <typename MI>
void cleanupMI(void* raw, const CMPIContext* ctx) {
  auto* mi = static_cast<MI*>(raw);
  if (mi->ft && mi->ft->cleanup) mi->ft->cleanup(mi, ctx, 1);
}

void cleanupMI(MIType type, void* mi, const CMPIContext* ctx) {
  switch (type) {
    case MIType::Instance:
      return cleanupMI<CMPIInstanceMI>(mi, ctx);
    case MIType::Association:
      return cleanupMI<CMPIAssociationMI>(mi, ctx);
    case MIType::Method:
      return cleanupMI<CMPIMethodMI>(mi, ctx);
    case MIType::Indication:
      return cleanupMI<CMPIIndicationMI>(mi, ctx);
  }
}

}  // namespace

// Each key gets a slot for all four MI types, whatever types the registration lists: two keys make
// eight slots. Slots are held by pointer because their mutex cannot be moved, and so that a Slot*
// stays valid while the vector grows.
ProviderLibrary::ProviderLibrary(std::string location, std::vector<std::string> libraryDirs,
                                 const std::vector<MIKey>& keys, MIPattern pattern)
    : _location(std::move(location)), _dirs(std::move(libraryDirs)), _pattern(pattern) {
  static const MIType all[] = {MIType::Instance, MIType::Association, MIType::Method,
                               MIType::Indication};
  for (const auto& key : keys) {
    for (MIType type : all) {
      auto slot = std::make_unique<Slot>();
      slot->provider = key.provider;
      slot->className = pattern == MIPattern::PerClass ? key.className : std::string();
      slot->type = type;
      _slots.push_back(std::move(slot));
    }
  }
}

// Only the handle is closed here, as cleanup() needs a broker for its context. unload() has to run
// first if the MIs are to be given back.
ProviderLibrary::~ProviderLibrary() {
  if (_handle) ::dlclose(_handle);
}

ProviderLibrary::Slot* ProviderLibrary::findSlot(const std::string& provider,
                                                 const std::string& className, MIType type) const {
  // With MIPattern::Shared the caller's className is ignored and the empty name is looked up,
  // matching what the constructor stored. The conditional yields a temporary, which the const
  // reference keeps alive until the method returns.
  const std::string& slotClass = _pattern == MIPattern::PerClass ? className : std::string();
  for (const auto& slot : _slots) {
    // Provider and class are compared exactly, unlike sameCimName(), so callers must use the
    // spelling given in the keys.
    if (slot->type == type && slot->provider == provider && slot->className == slotClass) {
      return slot.get();
    }
  }
  return nullptr;
}

// Directories are tried in the order given and the first hit wins. For location "disk" and
// directories "/a" and "/b", "/a/libdisk.so" is preferred to "/b/libdisk.so". An empty string
// means that no file was found.
std::string ProviderLibrary::findFile() const {
  const std::string file = "lib" + _location + ".so";
  for (const auto& dir : _dirs) {
    const std::string path = dir.empty() ? file : dir + "/" + file;
    if (isFile(path)) return path;
  }
  return std::string();
}

// Opening and lookup share _handleMutex, so factories being created in parallel slots open the
// library once. A failed open leaves _handle null, and the next call searches and tries again.
void* ProviderLibrary::symbol(const char* name, std::string& error) {
  std::lock_guard<std::mutex> lock(_handleMutex);
  if (!_handle) {
    const std::string path = findFile();
    if (path.empty()) {
      std::string dirs;
      for (const auto& d : _dirs) dirs += (dirs.empty() ? "" : ", ") + d;
      error = "library lib" + _location + ".so not found in " +
              (dirs.empty() ? "(no directories)" : dirs);
      return nullptr;
    }
    // RTLD_NOW makes an unresolved function fail here, where it can be reported, instead of at its
    // first call. RTLD_LOCAL keeps the library's symbols from resolving references in libraries
    // loaded later, which matters as provider libraries export the same factory names.
    _handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
      const char* why = ::dlerror();
      error = "cannot load " + path + ": " + (why ? why : "unknown error");
      return nullptr;
    }
  }
  ::dlerror();
  void* sym = ::dlsym(_handle, name);
  if (!sym) error = "library lib" + _location + ".so has no " + name;
  return sym;
}

// Called with the slot's lock held. On failure it fills out.rc and out.message and returns null;
// on success it leaves out alone.
void* ProviderLibrary::create(const Broker& broker, Slot& slot, Acquired& out) {
  std::string error;
  void* sym = symbol(factoryName(slot.type), error);
  if (!sym) {
    out.rc = CMPI_RC_ERR_FAILED;
    out.message = error;
    return nullptr;
  }
  auto factory = reinterpret_cast<GenericFactory>(sym);
  ContextPtr ctx(broker.newContext());
  CMPIStatus st = {CMPI_RC_OK, nullptr};
  void* mi = factory(broker.cmpi(), ctx.get(), slot.provider.c_str(), &st);
  // Only a null MI counts as failure. When the factory returns an MI, the status it set is not
  // looked at.
  if (!mi) {
    out.rc = CMPI_RC_ERR_FAILED;
    out.message = "provider " + slot.provider + " in lib" + _location + ".so gave no " +
                  miTypeName(slot.type) + " MI";
    const std::string why = statusText(st);
    // The suffix appears if the factory gave a code or a text. Code 1 with text "no disk" adds "
    // (status 1: no disk)", while an OK status without text adds nothing.
    if (st.rc != CMPI_RC_OK || !why.empty()) {
      out.message += " (status " + std::to_string(static_cast<int>(st.rc)) +
                     (why.empty() ? "" : ": " + why) + ")";
    }
  }
  return mi;
}

ProviderLibrary::Acquired ProviderLibrary::acquire(const Broker& broker,
                                                   const std::string& provider,
                                                   const std::string& className, MIType type) {
  Acquired out;
  Slot* slot = findSlot(provider, className, type);
  if (!slot) {
    out.rc = CMPI_RC_ERR_FAILED;
    out.message = "provider " + provider + " is not registered for lib" + _location + ".so";
    return out;
  }
  // The lock is held across the factory call, so simultaneous first requests for one slot wait and
  // then share the MI that was made.
  std::lock_guard<std::mutex> lock(slot->mutex);
  if (!slot->mi) slot->mi = create(broker, *slot, out);
  out.mi = slot->mi;
  return out;
}

void ProviderLibrary::unload(const Broker& broker) {
  std::vector<std::pair<std::string, MIType>> cleaned;  // per class: one cleanup each
  for (const auto& slot : _slots) {
    void* mi = nullptr;
    {
      // The MI is taken out under the lock, but cleanup runs after it is released, so provider
      // code is not called with the slot locked.
      std::lock_guard<std::mutex> lock(slot->mutex);
      mi = slot->mi;
      slot->mi = nullptr;
    }
    if (!mi) continue;
    if (_pattern == MIPattern::PerClass) {
      const std::pair<std::string, MIType> kind(slot->provider, slot->type);
      // With classes A and B of one provider, both having an instance MI, A's is cleaned up if its
      // key came first and B's is dropped here.
      if (std::find(cleaned.begin(), cleaned.end(), kind) != cleaned.end()) continue;
      cleaned.push_back(kind);
    }
    CallScope scope;
    ContextPtr ctx(broker.newContext());
    cleanupMI(slot->type, mi, ctx.get());
  }
  // Closing comes last because the cleanup functions called above live in the library. Resetting
  // the handle stops the destructor from closing it again and lets a later acquire() reopen the
  // library.
  std::lock_guard<std::mutex> lock(_handleMutex);
  if (_handle) ::dlclose(_handle);
  _handle = nullptr;
}

// Slots are locked one after another, so this is not a snapshot of a single moment, and it waits
// for a factory still running in a slot. The class is not reported: with MIPattern::PerClass, the
// same provider and type can appear several times.
std::vector<LoadedMI> ProviderLibrary::loaded() const {
  std::vector<LoadedMI> out;
  for (const auto& slot : _slots) {
    std::lock_guard<std::mutex> lock(slot->mutex);
    if (slot->mi) out.push_back(LoadedMI{_location, slot->provider, slot->type});
  }
  return out;
}

}  // namespace cimom
