// Path keys: the digest follows CmpiObjectPath's equality rule field by field.
#include "PathKey.h"

#include "CmpiCpp/CmpiData.h"

#include <cmpidt.h>

#include <utility>

namespace ZEL {
namespace detail {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr PathKey kEmptyPath = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t kStringTag = 0x5354524eULL;  // one tag for CMPI_string and CMPI_chars
constexpr std::uint64_t kNullMark = 0x4e554c4cULL;

// A finaliser that spreads every input bit over the result (splitmix64).
std::uint64_t mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

std::uint64_t combine(std::uint64_t seed, std::uint64_t value) {
  return mix(seed ^ mix(value));
}

char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::uint64_t bytesKey(const std::string& text, bool foldCase) {
  std::uint64_t hash = kFnvOffset;
  for (char c : text) {
    hash ^= static_cast<unsigned char>(foldCase ? lower(c) : c);
    hash *= kFnvPrime;
  }
  return hash;
}

std::uint64_t nameKey(const std::string& name) {
  return bytesKey(name, true);
}

// The digest of one key value, equal for the values CmpiObjectPath's equality calls equal.
std::uint64_t valueKey(const CmpiCpp::CmpiData& value, std::vector<ReferenceKey>* references) {
  const CMPIData data = value.toCMPI();
  if (data.type == CMPI_string || data.type == CMPI_chars) {
    return value.isNull() ? combine(kStringTag, kNullMark)
                          : combine(kStringTag, bytesKey(value.str(), false));
  }
  if (value.isNull()) return combine(data.type, kNullMark);
  const CMPIValue& v = data.value;
  switch (data.type) {
    case CMPI_ref: {
      const CmpiCpp::CmpiObjectPath target = CmpiCpp::CmpiObjectPath::borrow(v.ref);
      const PathKey referenced = pathKey(target);
      if (references != nullptr) references->push_back({referenced, scopeKey(target)});
      return combine(CMPI_ref, referenced);
    }
    case CMPI_boolean:
      return combine(data.type, v.boolean != 0 ? 1 : 0);
    case CMPI_char16:
      return combine(data.type, v.char16);
    case CMPI_uint8:
      return combine(data.type, v.uint8);
    case CMPI_uint16:
      return combine(data.type, v.uint16);
    case CMPI_uint32:
      return combine(data.type, v.uint32);
    case CMPI_uint64:
      return combine(data.type, v.uint64);
    case CMPI_sint8:
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint8)));
    case CMPI_sint16:
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint16)));
    case CMPI_sint32:
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint32)));
    case CMPI_sint64:
      return combine(data.type, static_cast<std::uint64_t>(v.sint64));
    default:
      return combine(data.type, 0);
  }
}

// The digest of the key set: a sum, so that the order of the keys does not matter.
std::uint64_t keysKey(const CmpiCpp::CmpiObjectPath& path, std::vector<ReferenceKey>* references) {
  const unsigned count = path.getKeyCount();
  std::uint64_t sum = count;
  for (unsigned i = 0; i < count; ++i) {
    const std::pair<CmpiCpp::CmpiName, CmpiCpp::CmpiData> key = path.getKeyAt(i);
    sum += combine(nameKey(key.first.str()), valueKey(key.second, references));
  }
  return sum;
}

std::uint64_t scopeOf(const std::string& nameSpace, const std::string& className) {
  return combine(nameKey(nameSpace), nameKey(className));
}

void keepDistinct(std::vector<ReferenceKey>& references) {
  std::vector<ReferenceKey> distinct;
  for (const ReferenceKey& reference : references) {
    bool seen = false;
    for (const ReferenceKey& kept : distinct) seen = seen || kept.path == reference.path;
    if (!seen) distinct.push_back(reference);
  }
  references.swap(distinct);
}

}  // namespace

std::string lowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = lower(c);
  return result;
}

PathKey scopeKey(const std::string& nameSpace, const std::string& className) {
  return scopeOf(nameSpace, className);
}

PathKey scopeKey(const CmpiCpp::CmpiObjectPath& path) {
  if (path.empty()) return kEmptyPath;
  return scopeOf(path.getNameSpace().str(), path.getClassName().str());
}

PathKey pathKey(const CmpiCpp::CmpiObjectPath& path) {
  if (path.empty()) return kEmptyPath;
  return combine(scopeKey(path), keysKey(path, nullptr));
}

PathSummary summarize(const CmpiCpp::CmpiObjectPath& path) {
  PathSummary summary;
  if (path.empty()) {
    summary.scope = kEmptyPath;
    summary.path = kEmptyPath;
    return summary;
  }
  const std::string nameSpace = path.getNameSpace().str();
  summary.nameSpace = lowerCase(nameSpace);
  summary.scope = scopeOf(nameSpace, path.getClassName().str());
  summary.path = combine(summary.scope, keysKey(path, &summary.references));
  keepDistinct(summary.references);
  return summary;
}

}  // namespace detail
}  // namespace ZEL
