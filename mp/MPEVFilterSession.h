// MPEVFilterSession: the provider's session with the EV filter store. open() calls
// ZEL::ZELEVFilters::init() and returns its result; once opened, the session calls
// ZEL::ZELEVFilters::close() when it is destroyed, also when the provider's construction
// fails after it was opened. Owned by the provider; used by the constructing thread only.
#pragma once

namespace ZEL {

class MPEVFilterSession {
 public:
  MPEVFilterSession() = default;
  ~MPEVFilterSession();
  MPEVFilterSession(const MPEVFilterSession&) = delete;
  MPEVFilterSession& operator=(const MPEVFilterSession&) = delete;

  int open();

 private:
  bool _opened = false;
};

}  // namespace ZEL
