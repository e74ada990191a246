#include "RequestScope.h"

#include "LogSink.h"

#include <atomic>

namespace {

// The outermost scope open on this thread; a plain pointer, so the thread-local needs no
// destructor and never pins the library that holds it. In the static TLS block (initial-exec):
// a dynamically allocated TLS block of a library that is unloaded and loaded again leaves a
// stale slot that the leak checker of the sanitizer builds trips over at exit.
__attribute__((tls_model("initial-exec"))) thread_local RequestScope* openScope = nullptr;

std::atomic<std::uint64_t> lastNumber{0};

}  // namespace

RequestScope::RequestScope() : _outermost(openScope == nullptr) {
  if (!_outermost) return;
  _number = ++lastNumber;
  openScope = this;
}

RequestScope::~RequestScope() {
  if (!_outermost) return;
  openScope = nullptr;
  _kept.clear();
  flushLogLines();
}

std::uint64_t RequestScope::current() {
  return openScope != nullptr ? openScope->_number : 0;
}

RequestScope* RequestScope::open() {
  return openScope;
}

const void* RequestScope::find(const void* tag) const {
  for (const auto& kept : _kept) {
    if (kept.first == tag) return kept.second.get();
  }
  return nullptr;
}

void RequestScope::keep(const void* tag, std::shared_ptr<const void> value) {
  _kept.emplace_back(tag, std::move(value));
}
