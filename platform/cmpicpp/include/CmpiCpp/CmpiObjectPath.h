// CmpiObjectPath: a CIM object path (host, namespace, class and keys), a value type.
//
// A path either borrows a CMPIObjectPath the CIMOM handed in (valid for the
// request, never released) or owns a clone that the wrapper releases. A path is
// a value: copying a borrowed path makes an owned clone, so a copy outlives the
// request it was made in; copies of an owned path share its clone until one of
// them is changed (copy on write), and the clone is released with the last of
// them. Changing a path first gives it a clone of its own when its object is
// borrowed or shared, so neither the CIMOM's object nor another copy is ever
// written. The empty path (default constructed, or makeCmpiObjectPath(broker))
// has no CMPI object at all: no namespace, class or keys; it cannot be changed.
//
// Thread safety: a path is as safe as an int. Copies that share a clone may be
// read, copied and released on different threads at once (the share count is
// atomic, and a shared clone is only ever read).
//
// Equality ignores the host, compares namespace and class case-insensitively and
// the keys as a set: names case-insensitively, string values exactly, reference
// values recursively by this rule, other values by type and value.
//
// A note (see Note) is what a layer above knows of an owned path's content, kept
// with its clone so that the copies sharing the clone need not read it again: a
// change of the path drops it, a clone made for a change starts without one.
// Attaching a note is not a change of the path's value; copies that share a clone
// may attach and read notes on different threads at once (set once, read atomically).
//
// str() is built by the wrapper, never by the CIMOM, and is stable:
//   //host/namespace:Class.Key1="v1",Key2="v2"
// keys in insertion order, '"' and '\' escaped with '\', reference keys quoted as
// their own str(), numbers in decimal, booleans true/false, a null key value as
// NULL. Without a host the "//host/" prefix is left out, without a namespace the
// "namespace:" prefix, without keys the "." part. The empty path gives "".
#pragma once

#include "CmpiCpp/CmpiBroker.h"
#include "CmpiCpp/CmpiData.h"
#include "CmpiCpp/CmpiName.h"
#include "CmpiCpp/CmpiTypedValue.h"

#include <cmpift.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace CmpiCpp {

class CmpiObjectPath {
 public:
  // What a layer above derives from a path's content. Its digest is equal for paths that
  // compare equal, so two noted paths of different digests are unequal without a read.
  class Note {
   public:
    // What two notes tell of their paths' equality.
    enum class Match { Equal, Unequal, Unknown };

    explicit Note(std::uint64_t digest) : _digest(digest) {}
    virtual ~Note();
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;
    std::uint64_t digest() const { return _digest; }
    // Whether this note's path equals the path `other` notes, by operator=='s rule; Unknown
    // unless both notes know their paths' content exactly (the paths are then read). A
    // note only answers Equal from the content itself, never from a digest.
    virtual Match compare(const Note& other) const;

   private:
    const std::uint64_t _digest;
  };

  // The empty path.
  CmpiObjectPath() = default;
  // A path the CIMOM handed in; null gives the empty path.
  static CmpiObjectPath borrow(const CMPIObjectPath* path);
  // A path the caller owned (a clone); the wrapper releases it.
  static CmpiObjectPath adopt(CMPIObjectPath* path);

  CmpiObjectPath(const CmpiObjectPath& other);
  CmpiObjectPath(CmpiObjectPath&& other) noexcept;
  CmpiObjectPath& operator=(const CmpiObjectPath& other);
  CmpiObjectPath& operator=(CmpiObjectPath&& other) noexcept;
  ~CmpiObjectPath();

  bool empty() const { return _path == nullptr; }

  CmpiName getHost() const;
  CmpiName getNameSpace() const;
  CmpiName getClassName() const;

  void setHost(const CmpiName& host);
  void setNameSpace(const CmpiName& nameSpace);
  void setClassName(const CmpiName& className);

  // String and reference keys; a key added again replaces the value.
  void addKey(const CmpiName& name, const char* value) { setKey(name, detail::typed(value)); }
  void addKey(const CmpiName& name, const std::string& value) {
    setKey(name, detail::typed(value));
  }
  void addKey(const CmpiName& name, const CmpiObjectPath& value) {
    setKey(name, detail::typed(value));
  }
  template <class T, detail::Rejected<T> = 0>
  void addKey(const CmpiName& name, T value) = delete;

  unsigned getKeyCount() const;
  // Throws CmpiStatus with the broker's code for a missing key (CMPI_RC_ERR_NOT_FOUND).
  CmpiData getKey(const CmpiName& name) const;
  // The key at `index` in insertion order: its name and value.
  std::pair<CmpiName, CmpiData> getKeyAt(unsigned index) const;

  bool operator==(const CmpiObjectPath& other) const;
  bool operator!=(const CmpiObjectPath& other) const { return !(*this == other); }

  std::string str() const;

  // Keeps `note` with this path's clone, for every copy sharing it, unless a note is kept
  // already; false (nothing kept) for that, and for a borrowed or empty path.
  bool attachNote(std::shared_ptr<const Note> note) const;
  // The note kept with this path's clone (null when none).
  std::shared_ptr<const Note> note() const;
  // The same note without a share of it: valid while this path lives unchanged.
  const Note* peekNote() const;
  // Whether both paths are the same CMPI object (two empty paths are not).
  bool sameObject(const CmpiObjectPath& other) const {
    return _path != nullptr && _path == other._path;
  }

  // The CMPI object (null for the empty path); valid while this path lives.
  const CMPIObjectPath* get() const { return _path; }
  // Whether this path owns its CMPI object (false for borrowed and empty paths).
  bool isOwned() const { return _owner != nullptr; }

 private:
  // An owned clone and the number of paths sharing it; released with the last of them.
  struct Owner;
  CmpiObjectPath(CMPIObjectPath* path, Owner* owner) : _path(path), _owner(owner) {}
  // The CMPI object, made a clone of this path's own first if it was borrowed or shared.
  CMPIObjectPath* writable();
  void setKey(const CmpiName& name, const detail::TypedValue& value);
  void reset() noexcept;
  // str() of `path` and of one key value, written at the end of `out`.
  static void appendText(const CMPIObjectPath* path, std::string& out);
  static void appendKeyValue(const CMPIData& data, std::string& out);

  CMPIObjectPath* _path = nullptr;
  Owner* _owner = nullptr;  // null for borrowed and empty paths
};

// The empty path: no CMPI object, no broker call.
CmpiObjectPath makeCmpiObjectPath(const CmpiBroker& broker);
// A new path with no keys, owned by the wrapper.
CmpiObjectPath makeCmpiObjectPath(const CmpiBroker& broker, const CmpiName& nameSpace,
                                  const CmpiName& className);

}  // namespace CmpiCpp
