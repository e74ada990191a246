// KeyedPath: the object path of a key list, kept from one use to the next.
//
// An element whose keys rarely change asks for its path on every request, and
// often several times in one. A KeyedPath keeps the path it built last, with the
// key list, namespace, host name and broker it built it from, and hands out a copy
// of it as long as all of them are unchanged; otherwise it builds the path anew
// (KeyList::path) and keeps that one. The caller still computes the key list from
// its live data each time, so a changed key is seen at once.
//
// Owns the kept path (an owned clone, released with the KeyedPath). Plain data, no
// lock of its own: the owner's lock guards every call, like the rest of the owner.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/KeyList.h"

#include <cmpift.h>

#include <memory>
#include <string>

namespace ZEL {

class KeyedPath {
 public:
  KeyedPath();
  ~KeyedPath();
  KeyedPath(const KeyedPath&) = delete;
  KeyedPath& operator=(const KeyedPath&) = delete;

  // The path of `keys` in `nameSpace` on this host: a copy of the kept one when
  // nothing it was built from changed.
  CmpiCpp::CmpiObjectPath path(KeyList keys, const std::string& nameSpace);

 private:
  struct Kept;
  std::unique_ptr<Kept> _kept;
};

}  // namespace ZEL
