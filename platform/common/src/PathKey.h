// Path keys: 64-bit digests of object paths, for the collection's index.
//
// Paths that compare equal (CmpiObjectPath::operator==: host ignored, namespace, class and key
// names case-insensitive, keys as a set, string values exact, references recursively) always
// get equal keys. Unequal paths almost always get different keys; a collision only costs the
// collection a comparison, since every index hit is checked against the live path. Values the
// digest does not look into (real numbers, datetimes, arrays) contribute only their type.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZEL {
namespace detail {

using PathKey = std::uint64_t;

// A reference value of a path's keys: the referenced path's key and its scope.
struct ReferenceKey {
  PathKey path = 0;
  PathKey scope = 0;
};

// What the index keeps of one observed path.
struct PathSummary {
  std::string nameSpace;                 // lower case
  PathKey scope = 0;                     // namespace and class
  PathKey path = 0;                      // the whole path
  std::vector<ReferenceKey> references;  // distinct reference values of its keys, in key order
};

// The key of `path` (a fixed value for the empty path).
PathKey pathKey(const CmpiCpp::CmpiObjectPath& path);
// The key of the namespace and class of `path`.
PathKey scopeKey(const CmpiCpp::CmpiObjectPath& path);
// The key of a namespace and a class given as texts.
PathKey scopeKey(const std::string& nameSpace, const std::string& className);
// Everything above for one path, reading it once.
PathSummary summarize(const CmpiCpp::CmpiObjectPath& path);

// ASCII lower case, as CIM names compare.
std::string lowerCase(const std::string& text);

}  // namespace detail
}  // namespace ZEL
