// The provider registry: one decorated provider per provider name, shared by the
// four entry points of the library.
//
// A provider lives from the first entry-point call for its name until the CIMOM
// has cleaned up every MI it was handed: then the wrapper hands it back through
// the release handler, which drops the registry entry and destroys the chain, so
// a later call builds a new one. Hand-outs and the release both run under the
// registry lock, so a provider is never destroyed while a table is being handed
// out. A chain the CIMOM never cleans up stays for the life of the process.
#include "Frame.h"

#include "ZEL/AutoMutex.h"

#include <pthread.h>

#include <map>
#include <string>

namespace ZEL {
namespace {

pthread_mutex_t registryMutex = PTHREAD_MUTEX_INITIALIZER;

typedef std::map<std::string, CmpiCpp::CmpiProvider*> Registry;

// Keyed by the exact name the CIMOM passed.
Registry& providerRegistry() {
  static Registry registry;
  return registry;
}

void releaseProvider(CmpiCpp::CmpiProvider* provider) {
  AutoMutex lock(&registryMutex);
  if (provider->getOutstandingMIs() != 0) return;  // handed out again meanwhile
  Registry& registry = providerRegistry();
  for (auto entry = registry.begin(); entry != registry.end(); ++entry) {
    if (entry->second == provider) {
      registry.erase(entry);
      delete provider;
      return;
    }
  }
}

}  // namespace

RegistryLock::RegistryLock() {
  pthread_mutex_lock(&registryMutex);
}
RegistryLock::~RegistryLock() {
  pthread_mutex_unlock(&registryMutex);
}

CmpiCpp::CmpiProvider* getProvider(const CMPIBroker* broker, const CMPIContext* context,
                                   const char* providerName) {
  if (providerName == nullptr) return nullptr;
  Registry& registry = providerRegistry();
  const auto found = registry.find(providerName);
  CmpiCpp::CmpiProvider* provider = nullptr;
  if (found != registry.end()) {
    provider = found->second;
  } else {
    provider = createProvider(broker, context, providerName);
    if (provider == nullptr) return nullptr;
    CmpiCpp::CmpiProvider::setReleaseHandler(releaseProvider);
    registry[providerName] = provider;
  }
  provider->incRefcount();
  return provider;
}

CmpiCpp::CmpiProvider* registeredProvider(const char* providerName) {
  if (providerName == nullptr) return nullptr;
  AutoMutex lock(&registryMutex);
  const Registry& registry = providerRegistry();
  const auto found = registry.find(providerName);
  return found == registry.end() ? nullptr : found->second;
}

}  // namespace ZEL
