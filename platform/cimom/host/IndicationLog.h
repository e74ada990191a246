// cimom::IndicationLog: what providers delivered through deliverIndication.
//
// Each delivery is logged as (namespace, a clone of the instance) and handed to
// the listeners on the delivering thread, with no lock held. A test can make
// deliveries fail with a chosen status instead. The log owns its clones;
// readers share them through shared_ptr.
#pragma once

#include "cimom/ObjectManager.h"

#include <cmpidt.h>
#include <cmpift.h>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace cimom {

class IndicationLog {
 public:
  // Logs the indication, or returns the injected failure (its message made
  // through `mb`, so it belongs to the caller's scope).
  CMPIStatus deliver(const CMPIBroker* mb, const char* ns, const CMPIInstance* ind);

  std::vector<std::shared_ptr<const Indication>> since(size_t from) const;
  size_t count() const;
  void clear();
  void setFailure(CMPIrc rc, const std::string& message);
  int addListener(ObjectManager::IndicationListener listener);
  void removeListener(int id);

 private:
  using Listener = std::shared_ptr<const ObjectManager::IndicationListener>;

  mutable std::mutex _mutex;
  std::vector<std::shared_ptr<const Indication>> _log;
  CMPIrc _failure = CMPI_RC_OK;
  std::string _failureMessage;
  std::vector<std::pair<int, Listener>> _listeners;
  int _nextId = 1;
};

}  // namespace cimom
