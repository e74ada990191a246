// ZEL_MPCollection: the one collection of all management processors, in "root/nvt".
//
// Key: "InstanceID" = "NVT:ZEL_MPCollection:1". Data: the collection status (the largest
// status of the processors the member filter includes, 2 "OK" when none is larger) with its
// text, recomputed by a roll-up: resetStatus, then manageDynamic for every instance of the
// provider's collection in order. It also keeps the policy-changed flag that tells the
// periodic work to announce a changed filter (event 1). getInstance shows the stored status
// and never recomputes it. Ownership: the provider's collection owns it; the processors it
// reads belong to the same collection. Logs "cxtor()", "dxtor()", "getPath()",
// "getInstance()". Thread safety: none of its own; every call is under the provider's lock.
#pragma once

#include "Logger.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "ZEL/DataStore.h"
#include "ZEL/KeyList.h"

#include <string>

namespace ZEL {

class ZEL_MPCollection : public CmpiManagedInstance {
 public:
  static const char* const kClassName;

  ZEL_MPCollection(Logger& logger, const std::string& nameSpace, int startingStatus,
                   const std::string& startingText);
  ~ZEL_MPCollection() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;

  // Status 2, text "OK".
  void resetStatus();
  void getStatus(int* status, std::string* text) const;
  bool isPolicyChanged() const { return _policyChanged; }
  void clearPolicyChanged() { _policyChanged = false; }
  // Loads each visible processor's included flag from the store, where it holds the key.
  void updateStatusFilter(CmpiManagedInstanceCollection& collection, DataStore* store);
  // One step of the roll-up over `instance`; policyChanged marks the filter as changed.
  void manageDynamic(CmpiManagedInstance* instance, bool policyChanged);
  // resetStatus, then manageDynamic over every instance of `collection` in order.
  void rollUp(CmpiManagedInstanceCollection& collection, bool policyChanged);

 private:
  KeyList keys() const;

  std::string _namespace;
  Logger _logger;
  int _status;
  std::string _statusText;
  bool _policyChanged = false;
};

}  // namespace ZEL
