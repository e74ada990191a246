// KeyedPath: the object path of a key list, kept from one use to the next.
//
// An element whose keys rarely change asks for its path on every request, and
// often several times in one. A KeyedPath keeps the path it built last, with the
// key list, namespace, host name and broker it built it from, and hands out a copy
// of it (sharing the kept clone) as long as all of them are unchanged; otherwise it
// builds the path anew (KeyList::path) and keeps that one.
//
// The owner may also say, with a stamp, what its keys were read from: a number that
// moves whenever anything the keys read may have changed (a generation of the data
// they come from). While the stamp, namespace, host name and broker are those the
// kept path was built under, kept() hands the path out without a key list being
// built at all; the owner builds the keys only when it gets none. kUnstamped never
// matches: an owner that has no stamp compares its key list every time. An owner
// whose stamp alone tells its keys unchanged (a stamp of fixed keys, or of the values
// its keys are made of) builds through stampedPath, which keeps no copy of the keys.
//
// Owns the kept path (an owned clone, released with the KeyedPath). Plain data, no
// lock of its own: the owner's lock guards every call, like the rest of the owner.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "ZEL/KeyList.h"

#include <cmpift.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ZEL {

class KeyedPath {
 public:
  // A stamp that matches no kept path.
  static constexpr std::uint64_t kUnstamped = 0;
  // The stamp of keys that read only values fixed at construction (and the host name);
  // no generation or counter of the owner's reaches it.
  static constexpr std::uint64_t kFixedKeys = std::numeric_limits<std::uint64_t>::max();

  KeyedPath();
  ~KeyedPath();
  KeyedPath(const KeyedPath&) = delete;
  KeyedPath& operator=(const KeyedPath&) = delete;

  // The kept path when it was built or confirmed under `stamp` in `nameSpace` on this
  // host with this broker; null otherwise (and always for kUnstamped). Valid until the
  // next call of path().
  const CmpiCpp::CmpiObjectPath* kept(std::uint64_t stamp, const std::string& nameSpace) const;

  // The path of `keys` in `nameSpace` on this host: a copy of the kept one when
  // nothing it was built from changed. The path handed out is kept under `stamp`.
  CmpiCpp::CmpiObjectPath path(KeyList keys, const std::string& nameSpace,
                               std::uint64_t stamp = kUnstamped);

  // The path of `keys` for an owner whose keys are equal whenever its stamp is: the kept
  // one while kept(stamp) has it, else a new path of `keys`, kept under `stamp` without a
  // copy of the keys (a later path() call has none to compare and builds anew).
  CmpiCpp::CmpiObjectPath stampedPath(const KeyList& keys, const std::string& nameSpace,
                                      std::uint64_t stamp);
  // The same, with the keys made by `makeKeys()` (returning a KeyList) only when the kept
  // path does not serve.
  template <class MakeKeys>
  CmpiCpp::CmpiObjectPath stampedPath(const std::string& nameSpace, std::uint64_t stamp,
                                      MakeKeys makeKeys) {
    if (const CmpiCpp::CmpiObjectPath* path = kept(stamp, nameSpace)) return *path;
    return keepNew(makeKeys(), nameSpace, stamp);
  }

 private:
  // Builds the path of `keys` and keeps it under `stamp`, without a copy of the keys.
  CmpiCpp::CmpiObjectPath keepNew(const KeyList& keys, const std::string& nameSpace,
                                  std::uint64_t stamp);

  struct Kept;
  std::unique_ptr<Kept> _kept;
};

}  // namespace ZEL
