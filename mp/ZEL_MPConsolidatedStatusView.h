// ZEL_MPConsolidatedStatusView: the one consolidated status view of the processor collection,
// in "root/nvt": the collection status next to every processor's own status and filter flag.
//
// Key: "InstanceID" = "NVT:ZEL_MPConsolidatedStatusView:1". Data: the collection and the
// processors of the provider's collection, found once at construction (the discovery makes
// the view after all of them), and the collection status it saw at its last comparison. Once
// per periodic run, after the roll-up, manageDynamic compares the stored collection status
// with that one and announces a change to 2, 3 or 6 as event 2, 3 or 4; the first status that
// differs from 0 is only recorded. Ownership: the collection and the processors belong to
// the provider's collection, not to the view. Logs "cxtor()" and "dxtor()" only. Thread
// safety: none of its own; every call is under the provider's lock.
#pragma once

#include "CmpiCpp/CmpiContext.h"
#include "Logger.h"
#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "ZEL/KeyList.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_MPCollection;
class ZEL_ManagementProcessor;

class ZEL_MPConsolidatedStatusView : public CmpiManagedInstance {
 public:
  static const char* const kClassName;

  ZEL_MPConsolidatedStatusView(Logger& logger, const std::string& nameSpace,
                               CmpiManagedInstanceCollection* collection);
  ~ZEL_MPConsolidatedStatusView() override;

  CmpiCpp::CmpiObjectPath getPath() override;
  CmpiCpp::CmpiInstance getInstance() override;
  CmpiCpp::CmpiName getClassName() override;

  // The periodic comparison of the collection status (see the header comment).
  void manageDynamic(bool indicationsEnabled, const CmpiCpp::CmpiContext& ctx);

 private:
  KeyList keys() const;
  int collectionStatus() const;

  Logger _logger;
  std::string _namespace;
  std::string _instanceId;
  int _lastStatus = 0;
  bool _firstComparison = true;
  ZEL_MPCollection* _collection = nullptr;
  std::vector<ZEL_ManagementProcessor*> _processors;
};

}  // namespace ZEL
