// Path keys: the digest follows CmpiObjectPath's equality rule field by field.
#include "PathKey.h"

#include "CmpiCpp/CmpiData.h"

#include <cmpidt.h>

#include <memory>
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

std::uint64_t textKey(const std::string& text) {
  return combine(kStringTag, bytesKey(text, false));
}

// The digest of one key value, equal for the values CmpiObjectPath's equality calls equal.
std::uint64_t valueKey(const CmpiCpp::CmpiData& value, std::vector<ReferenceKey>* references) {
  const CMPIData data = value.toCMPI();
  if (data.type == CMPI_string || data.type == CMPI_chars) {
    return value.isNull() ? combine(kStringTag, kNullMark) : textKey(value.str());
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

SummaryNote::SummaryNote(PathSummary summary)
    : CmpiCpp::CmpiObjectPath::Note(summary.path), _summary(std::move(summary)) {}

SummaryBuilder::SummaryBuilder(const std::string& nameSpace, const std::string& className) {
  _summary.nameSpace = lowerCase(nameSpace);
  _summary.scope = scopeOf(nameSpace, className);
}

void SummaryBuilder::addKey(const std::string& name, std::uint64_t valueKey) {
  const std::uint64_t named = nameKey(name);
  for (std::uint64_t seen : _names) _repeated = _repeated || seen == named;
  _names.push_back(named);
  _keys += combine(named, valueKey);
}

void SummaryBuilder::addText(const std::string& name, const std::string& value) {
  addKey(name, textKey(value));
}

void SummaryBuilder::addReference(const std::string& name, const CmpiCpp::CmpiObjectPath& value) {
  const std::shared_ptr<const PathSummary> referenced = summaryOf(value);
  _summary.references.push_back({referenced->path, referenced->scope});
  addKey(name, combine(CMPI_ref, referenced->path));
}

std::shared_ptr<const SummaryNote> SummaryBuilder::finish() {
  if (_repeated) return nullptr;
  _summary.path = combine(_summary.scope, _names.size() + _keys);
  keepDistinct(_summary.references);
  return std::make_shared<const SummaryNote>(std::move(_summary));
}

std::shared_ptr<const PathSummary> summaryOf(const CmpiCpp::CmpiObjectPath& path) {
  std::shared_ptr<const SummaryNote> note =
      std::dynamic_pointer_cast<const SummaryNote>(path.note());
  if (note == nullptr) {
    note = std::make_shared<const SummaryNote>(summarize(path));
    path.attachNote(note);
  }
  return std::shared_ptr<const PathSummary>(note, &note->summary());
}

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
  const std::shared_ptr<const SummaryNote> note =
      std::dynamic_pointer_cast<const SummaryNote>(path.note());
  if (note != nullptr) return note->summary().path;
  return combine(scopeKey(path), keysKey(path, nullptr));
}

PathSummary summarize(const CmpiCpp::CmpiObjectPath& path) {
  PathSummary summary;
  if (path.empty()) {
    summary.scope = kEmptyPath;
    summary.path = kEmptyPath;
    return summary;
  }
  const CmpiCpp::CmpiName nameSpace = path.getNameSpace();
  summary.nameSpace = lowerCase(nameSpace.str());
  summary.scope = scopeOf(nameSpace.str(), path.getClassName().str());
  summary.path = combine(summary.scope, keysKey(path, &summary.references));
  keepDistinct(summary.references);
  return summary;
}

}  // namespace detail
}  // namespace ZEL
