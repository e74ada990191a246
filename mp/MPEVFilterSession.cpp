/*
 * Pairs the filter store's init() with close() through one flag.
 */
#include "MPEVFilterSession.h"

#include "ZEL/ZELEVFilters.h"

namespace ZEL {

MPEVFilterSession::~MPEVFilterSession() {
  if (_opened) ZELEVFilters::close();
}

int MPEVFilterSession::open() {
  // Set before init(), so a failed init() is closed too.
  _opened = true;
  return ZELEVFilters::init();
}

}  // namespace ZEL
