// PathIndex: the collection's lookup tables over its entries (bookkeeping only).
//
// An entry is one held managed instance with what the collection last read of it: its class
// name, and the summary of the path it last had (see PathKey.h). The index files each entry
// under that summary and never reads an instance itself; IndexedEntries reads the live paths
// and tells the index when one changed. Every bucket lists entries in insertion order.
//
// Tables:
// - by class name (lower case): what enumerations walk;
// - by scope (namespace and class of the path): what a missed path lookup scans;
// - by path key: the path lookups;
// - by reference key, for associations: the paths their keys reference;
// - by reference scope, for associations: what a missed association lookup scans;
// - unkeyed associations (their path has no reference key): asked on every association lookup;
// - unindexed entries (their class name or path could not be read yet).
// The entries belong to IndexedEntries; the index holds plain pointers to them.
#pragma once

#include "PathKey.h"

#include "ZEL/CmpiManagedInstance.h"
#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZEL {
namespace detail {

struct ManagedEntry {
  std::unique_ptr<CmpiManagedInstance> instance;
  std::uint64_t order = 0;  // insertion number, increasing
  // The instance seen as an association of either kind (null otherwise).
  CmpiManagedInstanceAssociation* association = nullptr;
  CmpiManagedInstanceMultiAssociation* multiAssociation = nullptr;
  bool indexed = false;
  // getClassName() in lower case, a text its IndexedEntries keeps (set whenever indexed).
  const std::string* className = nullptr;
  // The path when the collection last read it (shared with the note of that path; set
  // whenever indexed).
  std::shared_ptr<const PathSummary> seen;

  bool isAssociation() const { return association != nullptr || multiAssociation != nullptr; }
};

using Bucket = std::vector<ManagedEntry*>;

class PathIndex {
 public:
  // Files an entry whose className and seen are set.
  void add(ManagedEntry& entry);
  // Files an entry that could not be read yet.
  void addUnindexed(ManagedEntry& entry);
  // Files an unindexed entry whose className and seen are now set.
  void promote(ManagedEntry& entry);
  void remove(ManagedEntry& entry);
  // Refiles an indexed entry under a newly read path. Returns the path and reference keys it is
  // no longer filed under: other entries filed under them may have moved as well.
  std::vector<PathKey> update(ManagedEntry& entry, std::shared_ptr<const PathSummary> seen);

  const Bucket& byClass(const std::string& lowerClassName) const;
  const Bucket& byScope(PathKey scope) const;
  const Bucket& byPath(PathKey path) const;
  const Bucket& byReference(PathKey path) const;
  const Bucket& byReferenceScope(PathKey scope) const;
  const Bucket& unkeyedAssociations() const { return _unkeyed; }
  const Bucket& unindexed() const { return _unindexed; }

 private:
  template <class Key>
  using Table = std::unordered_map<Key, Bucket>;

  void fileReferences(ManagedEntry& entry);
  void unfileReferences(ManagedEntry& entry);

  Table<std::string> _byClass;
  Table<PathKey> _byScope;
  Table<PathKey> _byPath;
  Table<PathKey> _byReference;
  Table<PathKey> _byReferenceScope;
  Bucket _unkeyed;
  Bucket _unindexed;
  const Bucket _none;
};

// Inserts `entry` at its place in insertion order (at the end, usually).
void insertOrdered(Bucket& bucket, ManagedEntry* entry);
// Removes `entry` if the bucket holds it.
void eraseOrdered(Bucket& bucket, const ManagedEntry* entry);

}  // namespace detail
}  // namespace ZEL
