// CmpiProvider: the virtual base of every provider and of the four interfaces.
//
// A provider object is made by the library's factory and handed to the CIMOM as
// up to four MI objects (see the interface classes); each MI points back at it.
// The wrapper never deletes a provider: its lifetime is the library's business
// (in practice it lives until the library is unloaded).
//
// Cleanup: the CIMOM calls cleanup once per MI it was given. The wrapper counts
// the MIs handed out by the get...MI() getters and forwards cleanup(ctx,
// terminating) to the provider once, when the last handed-out MI is cleaned up
// (with the flag of that last call). Getting an MI again afterwards starts a new
// count. After that forwarded cleanup returns, the wrapper calls the library's
// release handler, if one is installed: the CIMOM holds no MI of the provider
// any more, so the library may destroy it (the wrapper itself never does).
#pragma once

#include "CmpiCpp/CmpiContext.h"

#include <cmpift.h>

#include <atomic>

namespace CmpiCpp {

namespace detail {
struct ProviderAccess;
}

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

  // MIs handed out and not cleaned up yet.
  unsigned getOutstandingMIs() const { return _miOutstanding.load(); }

  // Called after the cleanup of a provider's last outstanding MI; one handler
  // per library (null: none).
  typedef void (*ReleaseHandler)(CmpiProvider* provider);
  static void setReleaseHandler(ReleaseHandler handler);

 protected:
  CmpiProvider() = default;
  // Counts one MI handed out by a getter.
  void miHandedOut() { _miOutstanding.fetch_add(1); }

 private:
  friend struct detail::ProviderAccess;
  // Counts one MI cleanup down; true when it was the last outstanding MI. A
  // cleanup with none outstanding changes nothing and returns false.
  bool miCleanedUp();
  // Hands the provider to the release handler; it may be destroyed.
  void released();

  std::atomic<unsigned> _refcount{0};
  std::atomic<unsigned> _miOutstanding{0};
};

}  // namespace CmpiCpp
