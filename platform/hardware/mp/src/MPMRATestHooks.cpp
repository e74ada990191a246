/*
 * Records what callers report about host names, EV filter writes and data store writes, so that
 * tests can read it back. The note functions append to three lists in one process-wide state, the
 * readers return copies, and reset empties all three lists together. One mutex guards the state,
 * and each public function holds it for its whole body, so calls may come from several threads.
 */
#include "MPMRATestHooks.h"

#include <mutex>
#include <utility>

namespace {

struct Observed {
  std::mutex mutex;
  std::vector<std::string> hostNames;
  std::vector<std::vector<bool>> evFilterWrites;
  std::vector<MPMRATestHooks::DataStoreWrite> dataStoreWrites;
};

Observed& observed() {
  // Built on the first call; the language makes that initialization happen once even when threads
  // race for it.
  static Observed state;
  return state;
}

// The caller must hold the mutex. A list already at kKept entries drops its oldest one first, so
// the order stays oldest to newest.
template <typename T>
void keep(std::vector<T>& list, T entry) {
  if (list.size() >= MPMRATestHooks::kKept) list.erase(list.begin());
  list.push_back(std::move(entry));
}

}  // namespace

std::vector<std::string> MPMRATestHooks::hostNames() {
  // The returned copy is made before the lock is released.
  std::lock_guard<std::mutex> lock(observed().mutex);
  return observed().hostNames;
}

std::vector<std::vector<bool>> MPMRATestHooks::evFilterWrites() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  return observed().evFilterWrites;
}

std::vector<MPMRATestHooks::DataStoreWrite> MPMRATestHooks::dataStoreWrites() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  return observed().dataStoreWrites;
}

void MPMRATestHooks::reset() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  observed().hostNames.clear();
  observed().evFilterWrites.clear();
  observed().dataStoreWrites.clear();
}

void MPMRATestHooks::noteHostName(const std::string& hostName) {
  std::lock_guard<std::mutex> lock(observed().mutex);
  keep(observed().hostNames, hostName);
}

void MPMRATestHooks::noteEVFilterWrite(const std::vector<bool>& bits) {
  std::lock_guard<std::mutex> lock(observed().mutex);
  keep(observed().evFilterWrites, bits);
}

void MPMRATestHooks::noteDataStoreWrite(const std::string& store, const std::string& key,
                                        bool value) {
  std::lock_guard<std::mutex> lock(observed().mutex);
  keep(observed().dataStoreWrites, DataStoreWrite{store, key, value});
}
