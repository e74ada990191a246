// IndexedEntries: the managed instances of a collection, in insertion order, with their index.
//
// Owns every entry (and through it the managed instance) and the PathIndex over them. It is the
// only part of the collection that reads live paths: every index hit is checked against the
// path the instance gives now, and whatever it reads refiles the entry when its path moved.
//
// Invariants:
// - the entries stand in insertion order; every indexed entry is filed under the class name
//   getClassName() gave at insertion and under the path it had when last read;
// - a lookup answers only entries whose live path equals the request (or, for associations,
//   whose getAssociatedPath(s) answers for it), so a stale index never adds a wrong answer;
// - when no filed entry matches, the lookup scans the entries of the request path's namespace
//   and class (for associations: those with an end of that namespace and class) and refiles
//   what it finds, so a path that moved is found again and then by the index;
// - a key an entry moved away from is stale for the other entries filed under it too: they
//   are read again before the request ends (an end that moved takes its associations along);
// - an association lookup misses only when no filed association touches the path at all,
//   whatever the request's filters keep afterwards, so a filtered answer never costs a scan;
// - an instance whose class name or path cannot be read when it is added is held (and walked
//   by index) but answers no request until a later request can read both.
// An entry whose path moved onto a key where another entry still matches, and that the
// collection has not read since, is the one case a lookup cannot see.
//
// Every public lookup takes a Visit: the paths read during one request, each read once. A
// visit may also last over several requests, while the collection's caller promises that no
// held path changes (a steady span): then a namespace and class that one lookup scanned in
// full is not scanned again, since every entry of it is filed under its live path from then
// on (entries added meanwhile are filed by the path they give when added).
#pragma once

#include "PathIndex.h"
#include "PathKey.h"

#include "ZEL/CmpiManagedInstance.h"

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ZEL {
namespace detail {

// What one request has read: live paths by entry, and the keys found stale.
struct Visit {
  std::unordered_map<const ManagedEntry*, CmpiCpp::CmpiObjectPath> paths;
  std::vector<PathKey> stale;
  std::unordered_set<PathKey> refreshed;
  // The scopes scanned in full by a missed path lookup of this visit.
  std::unordered_set<PathKey> scanned;
};

// An association that touches a path, with the other ends it answered (in key order).
struct Touch {
  ManagedEntry* entry = nullptr;
  std::vector<CmpiCpp::CmpiObjectPath> others;
};

class IndexedEntries {
 public:
  enum class Want { All, First, FirstVisible };

  explicit IndexedEntries(const Logger& logger);
  // Deletes every instance, in insertion order.
  ~IndexedEntries();
  IndexedEntries(const IndexedEntries&) = delete;
  IndexedEntries& operator=(const IndexedEntries&) = delete;

  void add(std::unique_ptr<CmpiManagedInstance> instance);
  unsigned size() const { return static_cast<unsigned>(_entries.size()); }
  // The instance at `index` (below size()).
  CmpiManagedInstance* at(unsigned index) const { return _entries[index]->instance.get(); }

  // Removes and deletes the given entries.
  void erase(const std::vector<ManagedEntry*>& entries);
  // Removes and deletes the hidden entries; returns how many.
  unsigned eraseHidden();

  // Tries again to index the entries whose path could not be read so far.
  void retryUnindexed();

  // A steady span: until endSteady, visitFor answers one visit shared by every lookup. Spans
  // nest; the outermost one's end forgets what the visit read.
  void beginSteady();
  void endSteady();
  // The steady span's visit when one is open, else `own`.
  Visit& visitFor(Visit& own);

  // The entries of a class (lower case; empty: every class) in a namespace (lower case;
  // empty: any), in insertion order, hidden ones included.
  std::vector<ManagedEntry*> ofClass(const std::string& className,
                                     const std::string& nameSpace) const;
  // The instances of any of the classes (lower case), hidden ones and those not indexed yet
  // whose class name reads as one of them included, in insertion order.
  std::vector<CmpiManagedInstance*> ofClasses(const std::vector<std::string>& classNames) const;
  // The entries whose live path equals `path`, in insertion order: all of them, the first, or
  // the first visible one.
  std::vector<ManagedEntry*> findByPath(const CmpiCpp::CmpiObjectPath& path, Want want,
                                        Visit& visit);
  // The associations, hidden ones included, that touch `path`, in insertion order.
  std::vector<Touch> findAssociations(const CmpiCpp::CmpiObjectPath& path, Visit& visit);
  // Whether any entry's path has the namespace and class of `path`.
  bool holdsScopeOf(const CmpiCpp::CmpiObjectPath& path) const;

  // The entry's live path, read once per visit (refiling the entry when it moved).
  const CmpiCpp::CmpiObjectPath& read(ManagedEntry& entry, Visit& visit);

 private:
  // Reads the class name and path of a new or unindexed entry; false when either throws
  // (logged when `report`).
  bool index(ManagedEntry& entry, bool report);
  // read() for a repair: a failure leaves the entry as filed.
  void readQuietly(ManagedEntry& entry, Visit& visit);
  // Reads again every entry filed under a stale key, until no key is stale.
  void refreshStale(Visit& visit);
  bool ask(ManagedEntry& entry, const CmpiCpp::CmpiObjectPath& path, Touch& touch);
  std::size_t position(const ManagedEntry* entry) const;
  // Forgets what the steady visit read of an entry about to be deleted.
  void forget(const ManagedEntry* entry);
  // The one kept text of `className` in lower case.
  const std::string& lowerClassName(const std::string& className);

  Logger _logger;
  // The class names of the entries, in lower case: each entry points to one of them, so that
  // thousands of instances of a class hold its name once. Never shrinks; there are few classes.
  std::unordered_set<std::string> _classNames;
  std::string _lowered;  // lowerClassName's room, kept from one call to the next
  std::vector<std::unique_ptr<ManagedEntry>> _entries;
  PathIndex _index;
  std::uint64_t _nextOrder = 0;
  std::unique_ptr<Visit> _steady;
  unsigned _steadyDepth = 0;
};

}  // namespace detail
}  // namespace ZEL
