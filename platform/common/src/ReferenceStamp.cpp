/*
 * Numbers a list of object paths so that the number changes only when the list differs from the
 * one the previous call kept, by identity in of() and by value in ofValues(); lists A, B, A passed
 * to of() thus get three different numbers.
 */
#include "ZEL/ReferenceStamp.h"

#include <cstddef>

namespace ZEL {

std::uint64_t ReferenceStamp::of(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) {
  if (sameAsKept(references)) return _stamp;
  keep(references);
  return ++_stamp;
}

std::uint64_t ReferenceStamp::ofValues(
    std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) {
  if (sameAsKept(references)) return _stamp;
  // Compared before keep() replaces the old list. An equal list is kept too, so that the same
  // objects match by identity next time.
  const bool equal = equalToKept(references);
  keep(references);
  return equal ? _stamp : ++_stamp;
}

void ReferenceStamp::keep(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) {
  _kept.clear();
  for (const CmpiCpp::CmpiObjectPath* each : references) _kept.push_back(*each);
}

bool ReferenceStamp::sameAsKept(
    std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) const {
  if (references.size() != _kept.size()) return false;
  std::size_t place = 0;
  for (const CmpiCpp::CmpiObjectPath* each : references) {
    if (!each->sameObject(_kept[place++])) return false;
  }
  return true;
}

bool ReferenceStamp::equalToKept(
    std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) const {
  if (references.size() != _kept.size()) return false;
  std::size_t place = 0;
  for (const CmpiCpp::CmpiObjectPath* each : references) {
    const CmpiCpp::CmpiObjectPath& kept = _kept[place++];
    // An empty path equals nothing here, not even another empty one.
    if (each->empty() || kept.empty() || *each != kept) return false;
  }
  return true;
}

}  // namespace ZEL
