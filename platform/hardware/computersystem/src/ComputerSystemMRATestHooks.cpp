/*
 * Counts the getUpdatedData() calls of the whole process under one mutex, so tests can read or
 * reset the number while other threads call.
 */
#include "ComputerSystemMRATestHooks.h"

#include <mutex>

namespace {

struct Observed {
  std::mutex mutex;
  unsigned updatedDataCalls = 0;
};

// Created on first use, so callers don't depend on static initialization order.
Observed& observed() {
  static Observed state;
  return state;
}

}  // namespace

unsigned ComputerSystemMRATestHooks::updatedDataCalls() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  return observed().updatedDataCalls;
}

void ComputerSystemMRATestHooks::reset() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  observed().updatedDataCalls = 0;
}

void ComputerSystemMRATestHooks::noteUpdatedData() {
  std::lock_guard<std::mutex> lock(observed().mutex);
  ++observed().updatedDataCalls;
}
