// CmpiObjectPath: ownership, keys, equality and the stable text form.
#include "CmpiCpp/CmpiObjectPath.h"

#include "CmpiCpp/CmpiCall.h"
#include "CmpiCpp/CmpiDateTime.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace CmpiCpp {

namespace {

// Turns use of the empty path into a CmpiStatus before a function table is read through a null
// pointer.
const CMPIObjectPath* orThrow(const CMPIObjectPath* path) {
  if (path == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_INVALID_HANDLE, "the empty object path cannot be changed");
  }
  return path;
}

// The getter is a pointer to a member of the function table, so one body serves host, namespace
// and class name. The empty path gives an empty name instead of an error, and a broker error is
// thrown by check.
CmpiName stringPart(const CMPIObjectPath* path,
                    CMPIString* (*CMPIObjectPathFT::*getter)(const CMPIObjectPath*, CMPIStatus*),
                    const char* name) {
  if (path == nullptr) return CmpiName();
  CMPIStatus rc = detail::okStatus();
  CMPIString* part = detail::call(path, getter, name, &rc);
  detail::check(rc);
  return CmpiName(detail::text(part));
}

void setPart(CMPIObjectPath* path,
             CMPIStatus (*CMPIObjectPathFT::*setter)(CMPIObjectPath*, const char*),
             const char* name, const CmpiName& value) {
  detail::check(detail::call(path, setter, name, value.c_str()));
}

// A text value can come as a CMPIString or as a plain char pointer. Both count as strings, so a
// key compares equal in either form.
bool isString(CMPIType type) {
  return type == CMPI_string || type == CMPI_chars;
}

// Appends "\"" + text with '"' and '\' escaped + "\"".
void appendQuoted(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

std::string quoted(const std::string& text) {
  std::string result;
  appendQuoted(text, result);
  return result;
}

std::string keyValueText(const CmpiData& value) {
  if (value.isNull()) return "NULL";
  const CMPIType type = value.getType();
  // isString tests for the exact type, so an array of strings is not caught here and falls through
  // to the array case.
  if (isString(type) || type == CMPI_ref || type == CMPI_dateTime) return quoted(value.str());
  if (type & CMPI_ARRAY) return "<array>";
  // A type that str() cannot express is shown by its number, so one odd key does not stop the text
  // of the whole path.
  try {
    return value.str();
  } catch (const CmpiStatus&) {
    return "<type " + std::to_string(type) + ">";
  }
}

// Key value equality: strings exactly, references by path equality, datetimes by
// binary value and kind, everything else by type and value.
bool sameKeyValue(const CmpiData& a, const CmpiData& b) {
  const CMPIData x = a.toCMPI();
  const CMPIData y = b.toCMPI();
  if (isString(x.type) && isString(y.type)) {
    // Nulls are settled before str() is called: two null strings are equal, a null and an empty
    // string are not.
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    return a.str() == b.str();
  }
  // Apart from the two string forms, the types must match: a uint32 5 and a sint32 5 are different
  // key values.
  if (x.type != y.type) return false;
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  switch (x.type) {
    case CMPI_ref:
      // Borrowing compares the references without cloning them. It calls operator== again, so
      // nested references are compared to any depth.
      return CmpiObjectPath::borrow(x.value.ref) == CmpiObjectPath::borrow(y.value.ref);
    case CMPI_dateTime: {
      const CmpiDateTime dx = CmpiDateTime::borrow(x.value.dateTime);
      const CmpiDateTime dy = CmpiDateTime::borrow(y.value.dateTime);
      return dx.getBinary() == dy.getBinary() && dx.isInterval() == dy.isInterval();
    }
    case CMPI_boolean:
      // Any nonzero boolean counts as true, so 1 and 255 are equal here.
      return (x.value.boolean != 0) == (y.value.boolean != 0);
    case CMPI_char16:
      return x.value.char16 == y.value.char16;
    case CMPI_uint8:
      return x.value.uint8 == y.value.uint8;
    case CMPI_uint16:
      return x.value.uint16 == y.value.uint16;
    case CMPI_uint32:
      return x.value.uint32 == y.value.uint32;
    case CMPI_uint64:
      return x.value.uint64 == y.value.uint64;
    case CMPI_sint8:
      return x.value.sint8 == y.value.sint8;
    case CMPI_sint16:
      return x.value.sint16 == y.value.sint16;
    case CMPI_sint32:
      return x.value.sint32 == y.value.sint32;
    case CMPI_sint64:
      return x.value.sint64 == y.value.sint64;
    case CMPI_real32:
      return x.value.real32 == y.value.real32;
    case CMPI_real64:
      return x.value.real64 == y.value.real64;
    default:
      // Types without a case above, arrays among them, count as different even when both sides
      // have the same type.
      return false;
  }
}

}  // namespace

// The block that all copies of an owned path share: one CMPI object, the number of handles using
// it and an optional note. It cannot be copied, because two owners of one object would release it
// twice.
struct CmpiObjectPath::Owner {
  explicit Owner(CMPIObjectPath* owned) : path(owned) {}
  ~Owner() { detail::release(path); }
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  // A new owner of `owned`, released at once if the owner cannot be made.
  static Owner* of(CMPIObjectPath* owned) {
    // The allocation may fail after the caller has given the object up, and nobody else would
    // release it then.
    try {
      return new Owner(owned);
    } catch (...) {
      detail::release(owned);
      throw;
    }
  }

  CMPIObjectPath* path;
  // Starts at one for the handle that creates the owner; each copy adds one and reset takes one
  // away.
  std::atomic<unsigned long> shares{1};
  // Read and set with the atomic shared_ptr functions only.
  std::shared_ptr<const Note> note;
  // The object `note` holds, published once it is kept (release, read with acquire); null
  // while there is none. Cleared, with `note`, only by the one share there is.
  std::atomic<const Note*> peek{nullptr};
};

CmpiObjectPath::Note::~Note() = default;

// Unknown decides nothing: operator== then goes on to compare namespace, class and keys.
CmpiObjectPath::Note::Match CmpiObjectPath::Note::compare(const Note& /*other*/) const {
  return Match::Unknown;
}

// The null owner marks the path as borrowed: reset releases nothing, and the handle is valid only
// as long as the caller's object.
CmpiObjectPath CmpiObjectPath::borrow(const CMPIObjectPath* path) {
  return CmpiObjectPath(const_cast<CMPIObjectPath*>(path),
                        nullptr);  // never written: see writable()
}

// Takes over the duty to release the path. If this throws, the path has been released already, so
// the caller must not release it again.
CmpiObjectPath CmpiObjectPath::adopt(CMPIObjectPath* path) {
  if (path == nullptr) return CmpiObjectPath();
  return CmpiObjectPath(path, Owner::of(path));
}

// Copying an owned path only adds a share. Copying a borrowed one clones it, so the copy may
// outlive the object it came from. An empty path stays empty.
CmpiObjectPath::CmpiObjectPath(const CmpiObjectPath& other)
    : _path(other._path), _owner(other._owner) {
  if (_owner != nullptr) {
    // Relaxed order is enough, because the share held by other keeps the count above zero
    // meanwhile.
    _owner->shares.fetch_add(1, std::memory_order_relaxed);
  } else if (_path != nullptr) {
    _owner = Owner::of(detail::clone(_path));
    _path = _owner->path;
  }
}

// The share moves along with the pointers, so the count does not change. A borrowed path stays
// borrowed after a move: nothing is cloned, and it still depends on the lender's object.
CmpiObjectPath::CmpiObjectPath(CmpiObjectPath&& other) noexcept
    : _path(other._path), _owner(other._owner) {
  other._path = nullptr;
  other._owner = nullptr;
}

CmpiObjectPath& CmpiObjectPath::operator=(const CmpiObjectPath& other) {
  // The copy is made before this path gives anything up, so if cloning throws, the old value is
  // kept.
  if (this != &other) *this = CmpiObjectPath(other);
  return *this;
}

CmpiObjectPath& CmpiObjectPath::operator=(CmpiObjectPath&& other) noexcept {
  // Without this test, moving a path to itself would release its object in reset and leave it
  // empty.
  if (this != &other) {
    reset();
    _path = other._path;
    _owner = other._owner;
    other._path = nullptr;
    other._owner = nullptr;
  }
  return *this;
}

CmpiObjectPath::~CmpiObjectPath() {
  reset();
}

void CmpiObjectPath::reset() noexcept {
  // The last share releases the clone, after every other share's reads (acquire-release).
  if (_owner != nullptr && _owner->shares.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete _owner;
  }
  _path = nullptr;
  _owner = nullptr;
}

// Copy on write: every setter gets its object here, and it is one that no other handle uses. If a
// and b share a path, the count is 2, and a.setHost gives a a clone of its own while b keeps the
// old object with a count of 1. A borrowed path has no owner and is therefore cloned before its
// first change, so the lender's object is not written.
CMPIObjectPath* CmpiObjectPath::writable() {
  orThrow(_path);
  // A share count of one, read with acquire, also orders this write after the reads of
  // every share released before.
  if (_owner != nullptr && _owner->shares.load(std::memory_order_acquire) == 1) {
    // The only share: its content is about to change, and its note with it.
    _owner->peek.store(nullptr, std::memory_order_relaxed);
    // The note goes after peek is cleared, so peek never points to a note that has been freed. The
    // note described the old content and must not decide a later comparison.
    std::atomic_store(&_owner->note, std::shared_ptr<const Note>());
    return _path;
  }
  // Cloned before reset, which may delete the object being copied. If cloning throws, this path is
  // unchanged. The new owner starts without a note.
  Owner* own = Owner::of(detail::clone(_path));
  reset();
  _owner = own;
  _path = own->path;
  return _path;
}

CmpiName CmpiObjectPath::getHost() const {
  return stringPart(_path, &CMPIObjectPathFT::getHostname, "CMPIObjectPathFT.getHostname");
}

CmpiName CmpiObjectPath::getNameSpace() const {
  return stringPart(_path, &CMPIObjectPathFT::getNameSpace, "CMPIObjectPathFT.getNameSpace");
}

CmpiName CmpiObjectPath::getClassName() const {
  return stringPart(_path, &CMPIObjectPathFT::getClassName, "CMPIObjectPathFT.getClassName");
}

// writable() runs before the broker sees the value, so even a rejected value drops the note or
// leaves this handle with its own clone. The other two setters work the same way.
void CmpiObjectPath::setHost(const CmpiName& host) {
  setPart(writable(), &CMPIObjectPathFT::setHostname, "CMPIObjectPathFT.setHostname", host);
}

void CmpiObjectPath::setNameSpace(const CmpiName& nameSpace) {
  setPart(writable(), &CMPIObjectPathFT::setNameSpace, "CMPIObjectPathFT.setNameSpace", nameSpace);
}

void CmpiObjectPath::setClassName(const CmpiName& className) {
  setPart(writable(), &CMPIObjectPathFT::setClassName, "CMPIObjectPathFT.setClassName", className);
}

void CmpiObjectPath::setKey(const CmpiName& name, const detail::TypedValue& value) {
  // Tested before writable(), so a bad name costs neither a clone nor the note.
  if (name.empty()) throw CmpiStatus(CMPI_RC_ERR_INVALID_PARAMETER, "key without a name");
  CMPIObjectPath* path = writable();
  detail::check(detail::call(path, &CMPIObjectPathFT::addKey, "CMPIObjectPathFT.addKey",
                             name.c_str(), value.argument(), value.type));
}

unsigned CmpiObjectPath::getKeyCount() const {
  if (_path == nullptr) return 0;
  CMPIStatus rc = detail::okStatus();
  const CMPICount count =
      detail::call(_path, &CMPIObjectPathFT::getKeyCount, "CMPIObjectPathFT.getKeyCount", &rc);
  detail::check(rc);
  return count;
}

// A missing key can show as an error status, which check throws, or as an OK status with the
// notFound flag in the data. Both end in an exception, so a caller never receives a placeholder
// value.
CmpiData CmpiObjectPath::getKey(const CmpiName& name) const {
  if (_path == nullptr) {
    throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "the empty path has no key " + name.str());
  }
  CMPIStatus rc = detail::okStatus();
  const CMPIData data =
      detail::call(_path, &CMPIObjectPathFT::getKey, "CMPIObjectPathFT.getKey", name.c_str(), &rc);
  detail::check(rc);
  if (data.state & CMPI_notFound) {
    throw CmpiStatus(CMPI_RC_ERR_NOT_FOUND, "no key " + name.str());
  }
  return CmpiData(data);
}

// The index follows the broker's own key order, which may differ between two equal paths. The name
// is valid only after check has passed the status.
std::pair<CmpiName, CmpiData> CmpiObjectPath::getKeyAt(unsigned index) const {
  CMPIStatus rc = detail::okStatus();
  CMPIString* name = nullptr;
  const CMPIData data = detail::call(orThrow(_path), &CMPIObjectPathFT::getKeyAt,
                                     "CMPIObjectPathFT.getKeyAt", index, &name, &rc);
  detail::check(rc);
  return {CmpiName(detail::text(name)), CmpiData(data)};
}

// The first note wins: the exchange succeeds only while none is kept. False also comes back for a
// null note and for an empty or borrowed path, which has no owner to keep one.
bool CmpiObjectPath::attachNote(std::shared_ptr<const Note> note) const {
  if (_owner == nullptr || note == nullptr) return false;
  std::shared_ptr<const Note> none;
  // Taken before the move below empties the shared pointer.
  const Note* kept = note.get();
  if (!std::atomic_compare_exchange_strong(&_owner->note, &none, std::move(note))) return false;
  // Published only once the owner holds the note. A reader that comes in between sees null and
  // simply compares without notes.
  _owner->peek.store(kept, std::memory_order_release);
  return true;
}

// The returned share keeps the note alive even if this path is changed or destroyed afterwards.
std::shared_ptr<const CmpiObjectPath::Note> CmpiObjectPath::note() const {
  if (_owner == nullptr) return nullptr;
  return std::atomic_load(&_owner->note);
}

// Cheaper than note(), since no reference count is touched, but the pointer is good only while
// this path lives and is not changed.
const CmpiObjectPath::Note* CmpiObjectPath::peekNote() const {
  if (_owner == nullptr) return nullptr;
  return _owner->peek.load(std::memory_order_acquire);
}

// Goes from cheap to costly: emptiness, the same object, the notes, then names and keys through
// the broker. The host plays no part in that last comparison, so paths that differ only in their
// host can be equal.
bool CmpiObjectPath::operator==(const CmpiObjectPath& other) const {
  if (empty() || other.empty()) return empty() && other.empty();
  if (sameObject(other)) return true;
  // Both notes live as long as these paths: they are read without a share of them.
  const Note* mine = peekNote();
  const Note* theirs = other.peekNote();
  if (mine != nullptr && theirs != nullptr) {
    // Different digests settle the matter, so a note must give equal paths equal digests. Equal
    // digests prove nothing yet and lead on to compare.
    if (mine->digest() != theirs->digest()) return false;
    const Note::Match match = mine->compare(*theirs);
    if (match != Note::Match::Unknown) return match == Note::Match::Equal;
  }
  if (getNameSpace() != other.getNameSpace() || getClassName() != other.getClassName()) {
    return false;
  }
  const unsigned count = getKeyCount();
  // With equal counts it is enough to look up each key of this path in the other; the reverse
  // search is not needed.
  if (count != other.getKeyCount()) return false;
  for (unsigned i = 0; i < count; ++i) {
    const std::pair<CmpiName, CmpiData> key = getKeyAt(i);
    // Paths of one class usually hold their keys in the same order: the key at the same
    // place first, then the others.
    const std::pair<CmpiName, CmpiData> same = other.getKeyAt(i);
    // For keys A,B against B,A, place 0 holds A and B, so the inner loop finds A at place 1. In
    // the same order, no inner search runs.
    bool found = same.first == key.first;
    if (found && !sameKeyValue(key.second, same.second)) return false;
    for (unsigned j = 0; j < count && !found; ++j) {
      // The key at this place was compared above already.
      if (j == i) continue;
      const std::pair<CmpiName, CmpiData> candidate = other.getKeyAt(j);
      if (candidate.first == key.first) {
        if (!sameKeyValue(key.second, candidate.second)) return false;
        found = true;
      }
    }
    if (!found) return false;
  }
  return true;
}

std::string CmpiObjectPath::str() const {
  std::string text;
  appendText(_path, text);
  return text;
}

// Writes the text of `path` at the end of `out`, in one buffer: a path's text is made for a log
// line of every request, so its keys are read straight from the broker, without a copy of
// their names or values.
void CmpiObjectPath::appendText(const CMPIObjectPath* path, std::string& out) {
  if (path == nullptr) return;
  // Borrowed so that the getters can be used without a clone; nothing is released at the end.
  const CmpiObjectPath borrowed = borrow(path);
  const CmpiName host = borrowed.getHost();
  // Each part brings its own separator and is left out when empty. Host h, namespace root/cimv2,
  // class X and keys A="1" and B=2 give //h/root/cimv2:X.A="1",B=2.
  if (!host.empty()) out.append("//").append(host.str()).append("/");
  const CmpiName nameSpace = borrowed.getNameSpace();
  if (!nameSpace.empty()) out.append(nameSpace.str()).append(":");
  out.append(borrowed.getClassName().str());
  const unsigned count = borrowed.getKeyCount();
  for (unsigned i = 0; i < count; ++i) {
    CMPIStatus rc = detail::okStatus();
    CMPIString* name = nullptr;
    const CMPIData data =
        detail::call(path, &CMPIObjectPathFT::getKeyAt, "CMPIObjectPathFT.getKeyAt", i, &name, &rc);
    detail::check(rc);
    out += i == 0 ? '.' : ',';
    const char* nameChars = detail::chars(name);
    if (nameChars != nullptr) out.append(nameChars);
    out += '=';
    appendKeyValue(data, out);
  }
}

// Plain strings and references are written straight from the broker's data; nulls and the other
// types go through keyValueText. A key flagged notFound is treated like a null one.
void CmpiObjectPath::appendKeyValue(const CMPIData& data, std::string& out) {
  const bool null = (data.state & (CMPI_nullValue | CMPI_notFound)) != 0;
  if (!null && (data.type == CMPI_string || data.type == CMPI_chars)) {
    const char* text =
        data.type == CMPI_string ? detail::chars(data.value.string) : data.value.chars;
    // A string without characters is written as "" and not as NULL, which stands for a null key.
    appendQuoted(text != nullptr ? std::string_view(text) : std::string_view(), out);
  } else if (!null && data.type == CMPI_ref) {
    // The reference needs a buffer of its own, because its whole text is escaped as one value:
    // X.A="1" appears as "X.A=\"1\"". Each further level of nesting escapes again.
    std::string reference;
    appendText(data.value.ref, reference);
    appendQuoted(reference, out);
  } else {
    out.append(keyValueText(CmpiData(data)));
  }
}

// An empty path holds no CMPI object, so the broker is not needed.
CmpiObjectPath makeCmpiObjectPath(const CmpiBroker&) {
  return CmpiObjectPath();
}

CmpiObjectPath makeCmpiObjectPath(const CmpiBroker& broker, const CmpiName& nameSpace,
                                  const CmpiName& className) {
  CMPIStatus rc = detail::okStatus();
  CMPIObjectPath* made = broker.call(&CMPIBrokerEncFT::newObjectPath, "newObjectPath",
                                     nameSpace.c_str(), className.c_str(), &rc);
  detail::check(rc);
  // adopt would turn a null into an empty path, so a broker that reports success without a path is
  // caught here.
  if (made == nullptr) throw CmpiStatus(CMPI_RC_ERR_FAILED, "newObjectPath returned no path");
  // The handle returned, or the last of its copies, releases the new path.
  return CmpiObjectPath::adopt(detail::takeOwnership(made));
}

}  // namespace CmpiCpp
