// Path keys: the digest follows CmpiObjectPath's equality rule field by field.
#include "PathKey.h"

#include "CmpiCpp/CmpiData.h"

#include <cmpidt.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

namespace ZEL {
namespace detail {

namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;
constexpr PathKey kEmptyPath = 0x9e3779b97f4a7c15ULL;
// Takes the place of the CMPI type in the digest, so that equal texts of the two types get the
// same key.
constexpr std::uint64_t kStringTag = 0x5354524eULL;  // one tag for CMPI_string and CMPI_chars
constexpr std::uint64_t kNullMark = 0x4e554c4cULL;
// In the exact form these tags keep a null value apart from a text without characters.
constexpr char kTextTag = 's';
constexpr char kNullTag = 'n';
constexpr std::size_t kScopeFraming = 2;       // the NULs closing the namespace and the class
constexpr std::size_t kUsualKeys = 4;          // most paths hold up to four keys
constexpr std::size_t kUsualEntryBytes = 160;  // room for the entries of most paths' keys
constexpr std::size_t kUsualReferences = 2;    // an association's two ends

// A finaliser that spreads every input bit over the result (splitmix64).
std::uint64_t mix(std::uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31);
}

// The two arguments are not interchangeable: the value is mixed once more than the seed, so
// swapping them gives another result.
std::uint64_t combine(std::uint64_t seed, std::uint64_t value) {
  return mix(seed ^ mix(value));
}

// Folds ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 sequences,
// stay as they are.
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// 64-bit FNV-1a: xor the byte, then multiply, wrapping at 64 bits. Without the cast to unsigned
// char, a byte above 127 could be sign-extended and change the high bits on platforms where char
// is signed.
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

// Values keep their case, unlike names: "Disk" and "disk" are different texts but the same name.
std::uint64_t textKey(const std::string& text) {
  return combine(kStringTag, bytesKey(text, false));
}

void keepDistinct(std::vector<ReferenceKey>& references);

// The digest of one key value, equal for the values CmpiObjectPath's equality calls equal.
// With `form` the value is also added to it under `name`.
std::uint64_t valueKey(const std::string& name, const CmpiCpp::CmpiData& value,
                       std::vector<ReferenceKey>* references, FormBuilder* form) {
  const CMPIData data = value.toCMPI();
  if (data.type == CMPI_string || data.type == CMPI_chars) {
    // Null is handled before the text is read, and gets a digest of its own.
    if (value.isNull()) {
      if (form != nullptr) form->addNull(name);
      return combine(kStringTag, kNullMark);
    }
    const std::string text = value.str();
    if (form != nullptr) form->addText(name, text);
    return textKey(text);
  }
  if (form != nullptr) form->addOther();
  // The type is the seed, so a null uint8 and a null uint16 get different keys.
  if (value.isNull()) return combine(data.type, kNullMark);
  const CMPIValue& v = data.value;
  switch (data.type) {
    case CMPI_ref: {
      const CmpiCpp::CmpiObjectPath target = CmpiCpp::CmpiObjectPath::borrow(v.ref);
      // References are digested by the path they point to, so this recurses when that path has
      // reference keys itself.
      const PathKey referenced = pathKey(target);
      if (references != nullptr) references->push_back({referenced, scopeKey(target)});
      return combine(CMPI_ref, referenced);
    }
    case CMPI_boolean:
      // Any nonzero boolean counts as true: 1 and 2 give the same key.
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
      // Sign extension gives -1 as 64 set bits for every signed width; the type used as seed still
      // keeps a sint8 -1 apart from a sint16 -1.
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint8)));
    case CMPI_sint16:
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint16)));
    case CMPI_sint32:
      return combine(data.type, static_cast<std::uint64_t>(static_cast<std::int64_t>(v.sint32)));
    case CMPI_sint64:
      return combine(data.type, static_cast<std::uint64_t>(v.sint64));
    default:
      // Types without a case, reals and date-times among them, are digested by type alone. Two
      // different values then share a key, so equal digests do not prove equal paths.
      return combine(data.type, 0);
  }
}

// The digest of the key set: a sum, so that the order of the keys does not matter.
std::uint64_t keysKey(const CmpiCpp::CmpiObjectPath& path, std::vector<ReferenceKey>* references,
                      FormBuilder* form) {
  const unsigned count = path.getKeyCount();
  // Starts at the number of keys, as SummaryBuilder::finish does; the two sums must stay the same.
  std::uint64_t sum = count;
  for (unsigned i = 0; i < count; ++i) {
    const std::pair<CmpiCpp::CmpiName, CmpiCpp::CmpiData> key = path.getKeyAt(i);
    const std::string& name = key.first.str();
    // Name and value are combined before they are added, so A=1, B=2 differs from A=2, B=1
    // although the order of the keys does not matter.
    sum += combine(nameKey(name), valueKey(name, key.second, references, form));
  }
  return sum;
}

std::uint64_t scopeOf(const std::string& nameSpace, const std::string& className) {
  return combine(nameKey(nameSpace), nameKey(className));
}

// NUL separates the parts of an exact form, so a text containing one could make two different
// paths read alike.
bool holdsNul(const std::string& text) {
  return text.find('\0') != std::string::npos;
}

void appendLower(const std::string& text, std::string& out) {
  const std::size_t at = out.size();
  out.append(text);
  for (std::size_t i = at; i < out.size(); ++i) out[i] = lower(out[i]);
}

// Whether two form entries are of one key name (the part before the first NUL).
bool sameName(std::string_view a, std::string_view b) {
  // Without a NUL, find gives npos and substr takes the whole text.
  return a.substr(0, a.find('\0')) == b.substr(0, b.find('\0'));
}

// Two notes' exact forms compared: Unknown when either has none.
CmpiCpp::CmpiObjectPath::Note::Match sameForm(const SummaryNote& a, const SummaryNote& b) {
  using Match = CmpiCpp::CmpiObjectPath::Note::Match;
  // A note equals itself even when it has no exact form.
  if (&a == &b) return Match::Equal;
  if (!a.form().known() || !b.form().known()) return Match::Unknown;
  return a.form().text == b.form().text ? Match::Equal : Match::Unequal;
}

// What one reading of a path gives: its summary and its exact form.
struct Reading {
  PathSummary summary;
  ExactForm form;
};

Reading readPath(const CmpiCpp::CmpiObjectPath& path) {
  Reading read;
  // An empty path gets the fixed key for both scope and path, as in scopeKey and pathKey, and no
  // exact form.
  if (path.empty()) {
    read.summary.scope = kEmptyPath;
    read.summary.path = kEmptyPath;
    return read;
  }
  const std::string nameSpace = path.getNameSpace().str();
  const std::string className = path.getClassName().str();
  FormBuilder form(nameSpace, className);
  read.summary.nameSpace = lowerCase(nameSpace);
  read.summary.scope = scopeOf(nameSpace, className);
  // keysKey also fills the references and the form, so it must run before keepDistinct and
  // form.finish().
  read.summary.path = combine(read.summary.scope, keysKey(path, &read.summary.references, &form));
  keepDistinct(read.summary.references);
  read.form = form.finish();
  return read;
}

// Drops every reference whose path came earlier in the list, in place.
void keepDistinct(std::vector<ReferenceKey>& references) {
  std::size_t kept = 0;
  for (const ReferenceKey& reference : references) {
    bool seen = false;
    for (std::size_t i = 0; i < kept; ++i) seen = seen || references[i].path == reference.path;
    // The write position never passes the one being read, and the list is resized only after the
    // loop, so the iteration stays valid. A, B, A becomes A, B with kept at 2.
    if (!seen) references[kept++] = reference;
  }
  references.resize(kept);
}

}  // namespace

// The base class is initialised first, so it reads summary.path before the summary is moved into
// the member.
SummaryNote::SummaryNote(PathSummary summary, ExactForm form)
    : CmpiCpp::CmpiObjectPath::Note(summary.path),
      _summary(std::move(summary)),
      _form(std::move(form)) {}

// A note of another kind cannot be compared here, and Unknown leaves the question open instead of
// answering Unequal.
SummaryNote::Match SummaryNote::compare(const Note& other) const {
  const SummaryNote* theirs = dynamic_cast<const SummaryNote*>(&other);
  if (theirs == nullptr) return Match::Unknown;
  return sameForm(*this, *theirs);
}

FormBuilder::FormBuilder(const std::string& nameSpace, const std::string& className)
    : _nameSpace(nameSpace), _className(className) {
  _known = !holdsNul(nameSpace) && !holdsNul(className);
}

void FormBuilder::startText() {
  // A nonzero size means the scope is written already. The two NULs make it at least 2, even when
  // both names are empty.
  if (_scopeSize != 0) return;
  _text.reserve(_nameSpace.size() + _className.size() + kScopeFraming + kUsualEntryBytes);
  appendLower(_nameSpace, _text);
  _text.push_back('\0');
  appendLower(_className, _text);
  _text.push_back('\0');
  _scopeSize = _text.size();
  _entries.reserve(kUsualKeys);
}

// Appends one entry: the lower-case name, NUL, the tag, the value with its case kept, NUL. Name
// with the text Ab becomes name, NUL, sAb, NUL: 9 bytes. Once _known is false, nothing more is
// added.
void FormBuilder::add(const std::string& name, char tag, const std::string& value) {
  if (!_known) return;
  if (holdsNul(name) || holdsNul(value)) {
    _known = false;
    return;
  }
  startText();
  const std::size_t at = _text.size();
  appendLower(name, _text);
  _text.push_back('\0');
  _text.push_back(tag);
  _text.append(value);
  _text.push_back('\0');
  // Kept as an offset and a size, because later appends may move the buffer of _text.
  _entries.push_back(Entry{at, _text.size() - at});
}

void FormBuilder::addText(const std::string& name, const std::string& value) {
  add(name, kTextTag, value);
}

void FormBuilder::addNull(const std::string& name) {
  add(name, kNullTag, std::string());
}

// Gives the lower-case scope followed by the sorted entries, so that paths with the same keys in
// another order get the same text. The form comes back without text when it is not known or a key
// name occurs twice.
ExactForm FormBuilder::finish() {
  ExactForm form;
  if (!_known) return form;
  // A path without text keys has not written its scope yet. This must precede the view below,
  // which an append could leave dangling.
  startText();
  const std::string_view text(_text);
  const auto entryText = [&](const Entry& entry) { return text.substr(entry.at, entry.size); };
  const auto before = [&](const Entry& a, const Entry& b) { return entryText(a) < entryText(b); };
  // An entry starts with its name and a NUL: entries sort by name, one name's entries side by
  // side.
  std::sort(_entries.begin(), _entries.end(), before);
  for (std::size_t i = 1; i < _entries.size(); ++i) {
    if (sameName(entryText(_entries[i]), entryText(_entries[i - 1]))) return form;
  }
  // Made to its size: the form is kept as long as the path.
  form.text.reserve(_text.size());
  form.text.append(text.substr(0, _scopeSize));
  for (const Entry& entry : _entries) form.text.append(entryText(entry));
  return form;
}

SummaryBuilder::SummaryBuilder(const std::string& nameSpace, const std::string& className)
    : _form(nameSpace, className) {
  _names.reserve(kUsualKeys);
  _summary.nameSpace = lowerCase(nameSpace);
  _summary.scope = scopeOf(nameSpace, className);
}

// Repeated names are found by their digests, so names differing only in case count as one. A
// chance collision would merely cost the note.
void SummaryBuilder::addKey(const std::string& name, std::uint64_t valueKey) {
  const std::uint64_t named = nameKey(name);
  for (std::uint64_t seen : _names) _repeated = _repeated || seen == named;
  _names.push_back(named);
  _keys += combine(named, valueKey);
}

void SummaryBuilder::addText(const std::string& name, const std::string& value) {
  // Must give what valueKey gives for the same text, or a built path and a read one would get
  // different keys.
  addKey(name, textKey(value));
  _form.addText(name, value);
}

void SummaryBuilder::addReference(const std::string& name, const CmpiCpp::CmpiObjectPath& value) {
  // Uses the note of the referenced path, or reads that path and attaches one, so later uses of
  // the same reference need no second reading.
  const std::shared_ptr<const PathSummary> referenced = summaryOf(value);
  // Room for the two ends most associations have.
  if (_summary.references.empty()) _summary.references.reserve(kUsualReferences);
  _summary.references.push_back({referenced->path, referenced->scope});
  // The same digest as the CMPI_ref case of valueKey.
  addKey(name, combine(CMPI_ref, referenced->path));
  _form.addOther();
}

std::shared_ptr<const SummaryNote> SummaryBuilder::finish() {
  // With a repeated name the list may not match the keys the path ends up with, so callers get
  // null and noteOf can read the path itself.
  if (_repeated) return nullptr;
  // Equals the sum in keysKey: for two keys, 2 plus their two combined digests.
  _summary.path = combine(_summary.scope, _names.size() + _keys);
  keepDistinct(_summary.references);
  // Moves the summary out, so a builder can be finished only once.
  return std::make_shared<const SummaryNote>(std::move(_summary), _form.finish());
}

// Reads the path only when it carries no SummaryNote, then attaches the new one for the next
// caller. The note must therefore match the keys the path has.
std::shared_ptr<const SummaryNote> noteOf(const CmpiCpp::CmpiObjectPath& path) {
  std::shared_ptr<const SummaryNote> note =
      std::dynamic_pointer_cast<const SummaryNote>(path.note());
  if (note == nullptr) {
    Reading read = readPath(path);
    note = std::make_shared<const SummaryNote>(std::move(read.summary), std::move(read.form));
    path.attachNote(note);
  }
  return note;
}

std::shared_ptr<const PathSummary> summaryOf(const CmpiCpp::CmpiObjectPath& path) {
  const std::shared_ptr<const SummaryNote> note = noteOf(path);
  // The aliasing constructor: the result points at the summary inside the note and keeps the whole
  // note alive. One note thus gives one address, which PathIndex::update relies on to see an
  // unchanged path.
  return std::shared_ptr<const PathSummary>(note, &note->summary());
}

std::string lowerCase(const std::string& text) {
  std::string result;
  lowerCase(text, result);
  return result;
}

void lowerCase(const std::string& text, std::string& out) {
  // Assigning into the caller's string lets it reuse the room it already has.
  out.assign(text);
  for (char& c : out) c = lower(c);
}

PathKey scopeKey(const std::string& nameSpace, const std::string& className) {
  return scopeOf(nameSpace, className);
}

PathKey scopeKey(const CmpiCpp::CmpiObjectPath& path) {
  if (path.empty()) return kEmptyPath;
  return scopeOf(path.getNameSpace().str(), path.getClassName().str());
}

// Gives the same key as noteOf but attaches no note and builds no form, so a path without a note
// is read again on each call.
PathKey pathKey(const CmpiCpp::CmpiObjectPath& path) {
  if (path.empty()) return kEmptyPath;
  const std::shared_ptr<const SummaryNote> note =
      std::dynamic_pointer_cast<const SummaryNote>(path.note());
  if (note != nullptr) return note->summary().path;
  return combine(scopeKey(path), keysKey(path, nullptr, nullptr));
}

// Reads the path's present keys and ignores any note attached to it.
PathSummary summarize(const CmpiCpp::CmpiObjectPath& path) {
  return readPath(path).summary;
}

}  // namespace detail
}  // namespace ZEL
