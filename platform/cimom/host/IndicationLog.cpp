// The indication log (see IndicationLog.h).
#include "IndicationLog.h"

#include <algorithm>

namespace cimom {

// Keeps deliveries in a vector behind one mutex and passes each to the registered callbacks. A
// delivery tests the injected failure first, then its arguments, and clones the instance outside
// the lock. It then appends the record and copies the listener pointers under one lock. The
// callbacks run after that lock is released, because the mutex is not recursive and a listener may
// call back into the log.
CMPIStatus IndicationLog::deliver(const CMPIBroker* mb, const char* ns, const CMPIInstance* ind) {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_failure != CMPI_RC_OK) {
      CMPIString* msg = _failureMessage.empty()
                            ? nullptr
                            : mb->eft->newString(mb, _failureMessage.c_str(), nullptr);
      return CMPIStatus{_failure, msg};
    }
  }
  if (!ns || !ind) {
    return CMPIStatus{
        CMPI_RC_ERR_INVALID_PARAMETER,
        mb->eft->newString(mb, "deliverIndication needs a namespace and an instance", nullptr)};
  }
  auto record = std::make_shared<Indication>();
  record->ns = ns;
  record->instance = cloneInstance(ind);
  std::vector<Listener> listeners;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _log.push_back(record);
    for (const auto& entry : _listeners) listeners.push_back(entry.second);
  }
  for (const auto& listener : listeners) (*listener)(*record);
  return CMPIStatus{CMPI_RC_OK, nullptr};
}

std::vector<std::shared_ptr<const Indication>> IndicationLog::since(size_t from) const {
  std::lock_guard<std::mutex> lock(_mutex);
  // With 5 records, since(3) returns records 3 and 4, and since(5) an empty list. Positions start
  // again at 0 after clear().
  if (from >= _log.size()) return {};
  return std::vector<std::shared_ptr<const Indication>>(
      _log.begin() + static_cast<std::ptrdiff_t>(from), _log.end());
}

size_t IndicationLog::count() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _log.size();
}

void IndicationLog::clear() {
  std::lock_guard<std::mutex> lock(_mutex);
  _log.clear();
}

void IndicationLog::setFailure(CMPIrc rc, const std::string& message) {
  std::lock_guard<std::mutex> lock(_mutex);
  // CMPI_RC_OK switches the injected failure off, whatever the message.
  _failure = rc;
  _failureMessage = message;
}

int IndicationLog::addListener(ObjectManager::IndicationListener listener) {
  std::lock_guard<std::mutex> lock(_mutex);
  const int id = _nextId++;
  _listeners.emplace_back(
      id, std::make_shared<const ObjectManager::IndicationListener>(std::move(listener)));
  return id;
}

void IndicationLog::removeListener(int id) {
  std::lock_guard<std::mutex> lock(_mutex);
  // A delivery that copied the pointers before this erase can still call the listener afterwards.
  _listeners.erase(std::remove_if(_listeners.begin(), _listeners.end(),
                                  [id](const auto& entry) { return entry.first == id; }),
                   _listeners.end());
}

}  // namespace cimom
