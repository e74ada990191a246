// ReferenceStamp: a stamp for a key list made of other objects' paths.
//
// An association's keys are the paths of its ends, and an end hands out a copy
// of the path it keeps (sharing one clone) for as long as its own keys do not
// change. A ReferenceStamp keeps a copy of each path it was last shown and
// answers a number that stays the same while every path shown again is the same
// shared clone as the one kept at its place, and moves otherwise (then keeping
// the new ones). Kept copies hold their clones alive, so a clone seen again
// cannot be a new one at a reused address. The number is never
// KeyedPath::kUnstamped, and an empty path never counts as the same.
//
// ofValues() is the stamp of an owner whose keys are those paths' values: it stays
// the same also when a path shown is another clone equal to the one kept (keeping
// the new clone), so that the stamp alone tells the keys unchanged. An owner uses
// one of the two for a stamp, not both.
//
// Owns the kept copies. Plain data, no lock of its own: the owner's lock guards
// every call.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace ZEL {

class ReferenceStamp {
 public:
  // The stamp of `references`, in key order.
  std::uint64_t of(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references);
  // The stamp of the values of `references`, in key order: moves only when a path differs
  // from the one kept at its place (or is empty).
  std::uint64_t ofValues(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references);

 private:
  bool sameAsKept(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) const;
  bool equalToKept(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) const;
  void keep(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references);

  std::vector<CmpiCpp::CmpiObjectPath> _kept;
  std::uint64_t _stamp = 1;
};

}  // namespace ZEL
