// RequestScope: one request of a CIMOM, or one periodic run, on the calling thread.
//
// The C boundary of a provider library opens a scope around every call a CIMOM makes
// into it. Scopes nest; only the outermost one counts. While a scope is open, values that
// cost a system look-up (the host name, the host's address, the hardware description in
// force) are looked up once and kept in the scope for the rest of the request: a request
// sees one consistent value, and the next request looks again. When the outermost scope
// closes, the log lines of the request are written out (see flushLogLines in LogSink.h).
//
// A scope belongs to the thread that opened it and must be closed on it (it lives on that
// thread's stack). Outside any scope nothing is kept: perRequest looks up on every call.
// The values a scope keeps are owned by the scope and destroyed when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class RequestScope {
 public:
  RequestScope();
  ~RequestScope();
  RequestScope(const RequestScope&) = delete;
  RequestScope& operator=(const RequestScope&) = delete;

  // The number of the request open on this thread (unique in the process), 0 when none is.
  static std::uint64_t current();

  // The value `lookUp()` gives, looked up once per request: kept under `tag` (the address
  // of anything that names the value, usually a static of the caller) in the outermost
  // scope open on this thread. Outside any scope, `lookUp()` on every call.
  template <class T, class LookUp>
  static T perRequest(const void* tag, LookUp&& lookUp) {
    RequestScope* scope = open();
    if (scope == nullptr) return lookUp();
    if (const void* kept = scope->find(tag)) return *static_cast<const T*>(kept);
    std::shared_ptr<T> value = std::make_shared<T>(lookUp());
    scope->keep(tag, value);
    return *value;
  }

 private:
  static RequestScope* open();
  const void* find(const void* tag) const;
  void keep(const void* tag, std::shared_ptr<const void> value);

  bool _outermost;
  std::uint64_t _number = 0;
  std::vector<std::pair<const void*, std::shared_ptr<const void>>> _kept;
};
