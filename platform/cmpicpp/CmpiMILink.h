// Internal: the MI objects handed to the CIMOM and the link from them to their
// provider.
//
// A CIMOM may ask a library for an MI several times (once per registered class,
// say) and clean up fewer of them: at shutdown it may clean up each MI type once,
// with `terminating` true. So an MI must never point at memory that goes away
// with the provider. Each provider has a current ProviderLink; every MI handed
// out from it is an MIRecord whose hdl is the record itself, and the record
// reaches the provider only through the link. When the provider is cleaned up
// the link is closed (its provider pointer set null): MIs still held by the
// CIMOM then answer with an error status and touch nothing of the provider,
// which the library may destroy. The next hand-out opens a new link.
//
// Ownership: links and records are kept by a registry of this library and freed
// only when the library's statics are destroyed (at unload or exit), so an MI
// stays valid memory for as long as the library's code can be called through it.
// One record per (link, MI type): asking again for the same type hands out the
// same MI and counts one more hand-out.
//
// Thread safety: hand-outs, the count and the provider's current link are
// guarded by the registry mutex. A call through an MI holds the link's gate
// shared for its whole duration; closing holds it exclusively, so a provider is
// never cleaned up or destroyed while a call through one of its MIs is running.
// A call that re-enters the same provider through another MI while a cleanup of
// it is waiting may block; CIMOMs do not clean up a provider with requests of it
// in progress.
#pragma once

#include <cmpift.h>

#include <atomic>
#include <memory>
#include <shared_mutex>

namespace CmpiCpp {

class CmpiProvider;

namespace detail {

enum class MIKind { Instance, Association, Method, Indication };
constexpr int kMIKinds = 4;

struct MIRecordBase;

struct ProviderLink {
  ProviderLink(CmpiProvider* p, const CMPIBroker* b) : provider(p), broker(b) {}

  std::shared_mutex gate;
  std::atomic<CmpiProvider*> provider;  // null once closed
  const CMPIBroker* broker;             // for status messages, also after closing
  unsigned outstanding = 0;             // hand-outs not cleaned up (registry mutex)
  std::unique_ptr<MIRecordBase> records[kMIKinds];
};

struct MIRecordBase {
  virtual ~MIRecordBase() = default;
  ProviderLink* link = nullptr;
  void* self = nullptr;  // the provider's interface object of this MI's kind
};

template <class MI>
struct MIRecord : MIRecordBase {
  MI mi = MI();
};

// The record behind an MI the wrapper handed out, or null for a null MI.
template <class MI>
MIRecord<MI>* recordOf(const MI* mi) {
  return mi != nullptr ? static_cast<MIRecord<MI>*>(mi->hdl) : nullptr;
}

// Hands out the MI of `kind` for `provider` and counts it. `self` is the
// provider's interface object of that kind, `table` the wrapper's table.
void* handOutMI(CmpiProvider& provider, MIKind kind, void* self, const void* table);

// Counts one cleanup of an MI of `link` down. True when the provider must now be
// cleaned up: it was the last hand-out, or `terminating` is set. Then the link
// is closed and no longer the provider's current one. False, changing nothing,
// when the link was closed already. The caller holds the link's gate exclusively.
bool closeOnCleanup(ProviderLink& link, bool terminating);

// Hand-outs of the provider's current link not cleaned up yet.
unsigned outstandingMIs(const CmpiProvider& provider);

// The provider's private parts the MI machinery needs.
struct ProviderAccess {
  static ProviderLink*& currentLink(CmpiProvider& provider);
  static ProviderLink* currentLink(const CmpiProvider& provider);
  static void released(CmpiProvider& provider);
};

}  // namespace detail
}  // namespace CmpiCpp
