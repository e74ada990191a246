// PathIndex: buckets kept in insertion order; empty buckets are dropped.
#include "PathIndex.h"

#include <algorithm>
#include <utility>

namespace ZEL {
namespace detail {

namespace {

// The order numbers must be unique among entries: the binary searches below take the first entry
// that is not earlier as the only candidate.
bool earlier(const ManagedEntry* a, const ManagedEntry* b) {
  return a->order < b->order;
}

template <class Table, class Key>
void fileUnder(Table& table, const Key& key, ManagedEntry* entry) {
  insertOrdered(table[key], entry);
}

// Erasing an emptied bucket keeps the table from growing with every key once used. It also ends
// any reference to that bucket handed out before.
template <class Table, class Key>
void unfileFrom(Table& table, const Key& key, const ManagedEntry* entry) {
  const auto found = table.find(key);
  if (found == table.end()) return;
  eraseOrdered(found->second, entry);
  if (found->second.empty()) table.erase(found);
}

// Returns a reference, so `none` must outlive the caller's use; PathIndex passes its own empty
// bucket.
template <class Table, class Key>
const Bucket& lookUp(const Table& table, const Key& key, const Bucket& none) {
  const auto found = table.find(key);
  return found == table.end() ? none : found->second;
}

// The distinct scopes of an entry's references.
std::vector<PathKey> referenceScopes(const ManagedEntry& entry) {
  std::vector<PathKey> scopes;
  for (const ReferenceKey& reference : entry.seen->references) {
    if (std::find(scopes.begin(), scopes.end(), reference.scope) == scopes.end()) {
      scopes.push_back(reference.scope);
    }
  }
  return scopes;
}

bool holdsReference(const PathSummary& summary, PathKey path) {
  for (const ReferenceKey& reference : summary.references) {
    if (reference.path == path) return true;
  }
  return false;
}

// Equal sizes and one-way containment are enough only because each list is free of duplicates: A,
// A against A, B would pass otherwise.
bool sameReferences(const PathSummary& a, const PathSummary& b) {
  if (a.references.size() != b.references.size()) return false;
  for (const ReferenceKey& reference : a.references) {
    if (!holdsReference(b, reference.path)) return false;
  }
  return true;
}

}  // namespace

// New entries have the highest order and are appended without a search. A refiled one is placed by
// binary search: order 7 goes between 5 and 9. An entry already in the bucket is not added again.
void insertOrdered(Bucket& bucket, ManagedEntry* entry) {
  if (bucket.empty() || bucket.back()->order < entry->order) {
    bucket.push_back(entry);
    return;
  }
  const auto place = std::lower_bound(bucket.begin(), bucket.end(), entry, earlier);
  if (place == bucket.end() || *place != entry) bucket.insert(place, entry);
}

void eraseOrdered(Bucket& bucket, const ManagedEntry* entry) {
  const auto place = std::lower_bound(bucket.begin(), bucket.end(), entry, earlier);
  if (place != bucket.end() && *place == entry) bucket.erase(place);
}

// Everything is filed under entry.seen, so that summary must stay in place until the entry is
// unfiled; update() is the way to replace it.
void PathIndex::add(ManagedEntry& entry) {
  entry.indexed = true;
  fileUnder(_byClass, *entry.className, &entry);
  fileUnder(_byScope, entry.seen->scope, &entry);
  fileUnder(_byPath, entry.seen->path, &entry);
  if (entry.isAssociation()) fileReferences(entry);
}

void PathIndex::addUnindexed(ManagedEntry& entry) {
  entry.indexed = false;
  insertOrdered(_unindexed, &entry);
}

void PathIndex::promote(ManagedEntry& entry) {
  eraseOrdered(_unindexed, &entry);
  add(entry);
}

// Unfiles by the summary the entry was filed under, not by the live path, which may have changed
// since.
void PathIndex::remove(ManagedEntry& entry) {
  if (!entry.indexed) {
    eraseOrdered(_unindexed, &entry);
    return;
  }
  unfileFrom(_byClass, *entry.className, &entry);
  unfileFrom(_byScope, entry.seen->scope, &entry);
  unfileFrom(_byPath, entry.seen->path, &entry);
  if (entry.isAssociation()) unfileReferences(entry);
  entry.indexed = false;
}

// Only tables whose key changed are touched, and the class table never is. Example: an association
// goes from path P to Q and from references A, B to B, C; the result is P and A.
std::vector<PathKey> PathIndex::update(ManagedEntry& entry,
                                       std::shared_ptr<const PathSummary> seen) {
  std::vector<PathKey> left;
  if (seen == entry.seen) return left;  // the same note: the same path as filed
  if (seen->path != entry.seen->path) {
    unfileFrom(_byPath, entry.seen->path, &entry);
    fileUnder(_byPath, seen->path, &entry);
    left.push_back(entry.seen->path);
  }
  if (seen->scope != entry.seen->scope) {
    unfileFrom(_byScope, entry.seen->scope, &entry);
    fileUnder(_byScope, seen->scope, &entry);
  }
  // Worked out before entry.seen is replaced, as it is needed on both sides of that step.
  const bool referencesChanged = !sameReferences(*entry.seen, *seen);
  if (entry.isAssociation() && referencesChanged) {
    for (const ReferenceKey& reference : entry.seen->references) {
      if (!holdsReference(*seen, reference.path)) left.push_back(reference.path);
    }
    // Reads the old references from entry.seen, so it must run before the assignment below, and
    // fileReferences after it.
    unfileReferences(entry);
  }
  entry.seen = std::move(seen);
  if (entry.isAssociation() && referencesChanged) fileReferences(entry);
  return left;
}

void PathIndex::fileReferences(ManagedEntry& entry) {
  // With no reference key there is nothing to file under, so the entry goes to the list that is
  // asked on every association lookup.
  if (entry.seen->references.empty()) {
    insertOrdered(_unkeyed, &entry);
    return;
  }
  for (const ReferenceKey& reference : entry.seen->references) {
    fileUnder(_byReference, reference.path, &entry);
  }
  for (PathKey scope : referenceScopes(entry)) fileUnder(_byReferenceScope, scope, &entry);
}

// Takes the same branch as fileReferences did, provided entry.seen is still the summary used for
// filing.
void PathIndex::unfileReferences(ManagedEntry& entry) {
  if (entry.seen->references.empty()) {
    eraseOrdered(_unkeyed, &entry);
    return;
  }
  for (const ReferenceKey& reference : entry.seen->references) {
    unfileFrom(_byReference, reference.path, &entry);
  }
  for (PathKey scope : referenceScopes(entry)) unfileFrom(_byReferenceScope, scope, &entry);
}

// The name must be in lower case already; it is not folded here, and a mixed-case name finds
// nothing.
const Bucket& PathIndex::byClass(const std::string& lowerClassName) const {
  return lookUp(_byClass, lowerClassName, _none);
}

const Bucket& PathIndex::byScope(PathKey scope) const {
  return lookUp(_byScope, scope, _none);
}

// Path keys are 64-bit digests, so entries of one bucket share a digest, which does not prove that
// their paths are equal.
const Bucket& PathIndex::byPath(PathKey path) const {
  return lookUp(_byPath, path, _none);
}

const Bucket& PathIndex::byReference(PathKey path) const {
  return lookUp(_byReference, path, _none);
}

const Bucket& PathIndex::byReferenceScope(PathKey scope) const {
  return lookUp(_byReferenceScope, scope, _none);
}

}  // namespace detail
}  // namespace ZEL
