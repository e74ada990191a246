#include "ZEL/ReferenceStamp.h"

#include <cstddef>

namespace ZEL {

std::uint64_t ReferenceStamp::of(std::initializer_list<const CmpiCpp::CmpiObjectPath*> references) {
  if (sameAsKept(references)) return _stamp;
  _kept.clear();
  for (const CmpiCpp::CmpiObjectPath* each : references) _kept.push_back(*each);
  return ++_stamp;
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

}  // namespace ZEL
