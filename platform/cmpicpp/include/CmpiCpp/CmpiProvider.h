// CmpiProvider: the virtual base of every provider and of the four interfaces.
//
// A provider object is made by the library's factory and handed to the CIMOM as
// up to four MI objects (see the interface classes). The MIs are the wrapper's,
// not the provider's: they stay valid memory until the library is unloaded and
// reach the provider through a link that its cleanup closes (see
// CmpiMILink.h), so a CIMOM that keeps an MI after the provider is gone gets an
// error status from it and touches nothing freed. The wrapper never deletes a
// provider: its lifetime is the library's business.
//
// Cleanup: the CIMOM calls cleanup on the MIs it was given. The wrapper counts
// the hand-outs of the get...MI() getters and forwards cleanup(ctx,
// terminating) to the provider once: when the last handed-out MI is cleaned up,
// or at the first cleanup with `terminating` true (a CIMOM that shuts down may
// clean up each MI type once although it asked for some several times). After
// that the provider's MIs answer CMPI_RC_ERR_FAILED, and once the forwarded
// cleanup has returned the wrapper calls the library's release handler, if one
// is installed: the CIMOM can no longer reach the provider, so the library may
// destroy it. Getting an MI again afterwards starts a new count.
//
// Thread safety: hand-outs, cleanups and calls may come on any thread; a cleanup
// waits for the calls in progress through the provider's MIs.
#pragma once

#include "CmpiCpp/CmpiContext.h"

#include <cmpift.h>

#include <atomic>

namespace CmpiCpp {

namespace detail {
struct ProviderAccess;
struct ProviderLink;
}  // namespace detail

class CmpiProvider {
 public:
  virtual ~CmpiProvider() = default;
  CmpiProvider(const CmpiProvider&) = delete;
  CmpiProvider& operator=(const CmpiProvider&) = delete;

  // Raised once per hand-out by the library's factory; the wrapper only counts.
  void incRefcount() { _refcount.fetch_add(1); }
  unsigned getRefcount() const { return _refcount.load(); }

  virtual int getProviderCode() = 0;
  virtual void cleanup(const CmpiContext& ctx, bool terminating) = 0;
  // The broker handle the provider was made with (used for status messages).
  virtual const CMPIBroker* getBroker() = 0;

  // MIs handed out and not cleaned up yet (0 once the provider was cleaned up).
  unsigned getOutstandingMIs() const;

  // Called after the provider's forwarded cleanup; one handler per library
  // (null: none).
  typedef void (*ReleaseHandler)(CmpiProvider* provider);
  static void setReleaseHandler(ReleaseHandler handler);

 protected:
  CmpiProvider() = default;

 private:
  friend struct detail::ProviderAccess;
  // Hands the provider to the release handler; it may be destroyed.
  void released();

  std::atomic<unsigned> _refcount{0};
  detail::ProviderLink* _link = nullptr;  // the current link; guarded by the link registry
};

}  // namespace CmpiCpp
