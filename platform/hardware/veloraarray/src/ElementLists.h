// Helpers shared by the record classes and the list functions: finding an element's
// counterpart in a list by an identity predicate, the identity hashes of the records, and the
// white-space rule for serial numbers. Header-only, stateless.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace element_lists {

// Whether a serial number holds anything but white space; one that does not counts as no
// serial number.
inline bool holdsSerialNumber(const std::string& serialNumber) {
  return serialNumber.find_first_not_of(" \t\n\v\f\r") != std::string::npos;
}

// The position of the first element of `list` that is the same element as `element`
// (`same(element, candidate)`), or -1.
template <typename Record, typename Same>
int positionOf(const Record& element, const std::vector<Record>& list, Same same) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (same(element, list[i])) return static_cast<int>(i);
  }
  return -1;
}

// The same, looking at `place` first: a list that did not change holds the counterpart at the
// element's own place. Where `list` holds an element twice, this may find a later one.
template <typename Record, typename Same>
int positionOf(const Record& element, const std::vector<Record>& list, std::size_t place,
               Same same) {
  if (place < list.size() && same(element, list[place])) return static_cast<int>(place);
  return positionOf(element, list, same);
}

// A record's identity hash: the hash of what identifies it, with the kind of identity (a small
// number, 1 to 3) in the top bits, which a string hash fills as often as the others.
inline std::size_t taggedHash(std::size_t kind, std::size_t hash) {
  constexpr unsigned kKindShift = sizeof(std::size_t) * 8 - 2;
  return hash ^ (kind << kKindShift);
}

inline std::size_t textHash(const std::string& text) {
  return std::hash<std::string>{}(text);
}

// The elements of `from` that have no counterpart in `in`, in the order of `from`. A list
// that did not change holds each counterpart at the same place, so that place is looked at
// first: comparing a list with its unchanged self takes one look per element, not a scan.
template <typename Record, typename Same>
std::vector<Record> missingFrom(const std::vector<Record>& from, const std::vector<Record>& in,
                                Same same) {
  std::vector<Record> missing;
  for (std::size_t i = 0; i < from.size(); ++i) {
    if (i < in.size() && same(from[i], in[i])) continue;
    if (positionOf(from[i], in, same) < 0) missing.push_back(from[i]);
  }
  return missing;
}

}  // namespace element_lists
