// The provider frame: the four CMPI factory entry points of a provider library,
// its provider registry and the factory that builds the decorated provider.
//
// The same code is compiled into each provider library. The library supplies
// FrameLibrary.h, which names its provider class (LibraryProvider) and its
// auto-start class (LibraryAutoStart), and defines PROVIDER_NAME and
// PROVIDER_NAMESPACE in its provider translation unit.
//
// Ownership: the registry owns the outermost object of each chain it built
// until the CIMOM has cleaned up every MI of it; each decorator owns what it
// wraps. Everything process-wide here is built on first use.
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiProvider.h"

#include <cmpift.h>

class Logger;

namespace ZEL {

// The registry lock, held by an entry point around getting the provider and
// handing out its table, so that no release can come between the two.
class RegistryLock {
 public:
  RegistryLock();
  ~RegistryLock();
  RegistryLock(const RegistryLock&) = delete;
  RegistryLock& operator=(const RegistryLock&) = delete;
};

// Get-or-create (the caller holds the RegistryLock), and one more reference
// counted. Null for a name the library does not serve.
CmpiCpp::CmpiProvider* getProvider(const CMPIBroker* broker, const CMPIContext* context,
                                   const char* providerName);

// The factory: null for a foreign name; else a new decorated chain.
CmpiCpp::CmpiProvider* createProvider(const CMPIBroker* broker, const CMPIContext* context,
                                      const char* providerName);

// The creation callbacks of the decorator chain, outermost first.
CmpiCpp::CmpiProvider* createAutostartDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger);
CmpiCpp::CmpiProvider* createPerfmonDecorator(const CmpiCpp::CmpiBroker& broker, Logger& logger);
CmpiCpp::CmpiProvider* createProviderInstance(const CmpiCpp::CmpiBroker& broker, Logger& logger);

// The registered chain for exactly this name, or null; counts nothing.
CmpiCpp::CmpiProvider* registeredProvider(const char* providerName);

}  // namespace ZEL
