// IndexedEntries: lookups that trust the index only after reading the live path.
#include "IndexedEntries.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <utility>

namespace ZEL {
namespace detail {

namespace {

using Asked = std::unordered_set<const ManagedEntry*>;

constexpr std::uint64_t kNoLimit = std::numeric_limits<std::uint64_t>::max();

// add() raises _nextOrder for each entry, so no two entries tie here.
bool earlier(const ManagedEntry* a, const ManagedEntry* b) {
  return a->order < b->order;
}

// The entries of `bucket` not asked yet, inserted before `limit`.
Bucket unasked(const Bucket& bucket, const Asked& asked, std::uint64_t limit = kNoLimit) {
  Bucket result;
  for (ManagedEntry* entry : bucket) {
    // The early exit relies on the bucket standing in insertion order: once one entry reaches the
    // limit, the rest do too.
    if (entry->order >= limit) break;
    if (asked.count(entry) == 0) result.push_back(entry);
  }
  return result;
}

// Both inputs must already stand in insertion order. An entry present in both comes out twice, so
// a caller that cannot rule that out has to skip the repeat.
Bucket merged(const Bucket& a, const Bucket& b) {
  Bucket result;
  result.reserve(a.size() + b.size());
  std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result), earlier);
  return result;
}

void sortByOrder(std::vector<ManagedEntry*>& entries) {
  std::sort(entries.begin(), entries.end(), earlier);
}

// `path` as an owned path, which can keep a note (a clone when it is borrowed).
CmpiCpp::CmpiObjectPath notedCopy(const CmpiCpp::CmpiObjectPath& path) {
  CmpiCpp::CmpiObjectPath copy = path;
  summaryOf(copy);
  return copy;
}

}  // namespace

IndexedEntries::IndexedEntries(const Logger& logger) : _logger(logger) {}

IndexedEntries::~IndexedEntries() {
  // Reset one by one, because the order in which a vector destroys its elements is not something
  // to build on.
  for (std::unique_ptr<ManagedEntry>& entry : _entries) entry->instance.reset();
}

void IndexedEntries::add(std::unique_ptr<CmpiManagedInstance> instance) {
  auto owned = std::make_unique<ManagedEntry>();
  owned->order = _nextOrder++;
  owned->association = dynamic_cast<CmpiManagedInstanceAssociation*>(instance.get());
  owned->multiAssociation = dynamic_cast<CmpiManagedInstanceMultiAssociation*>(instance.get());
  owned->instance = std::move(instance);
  // Taken before the unique_ptr moves into the vector; it stays valid because the entry itself
  // lives on the heap, also when the vector grows.
  ManagedEntry& entry = *owned;
  _entries.push_back(std::move(owned));
  if (index(entry, true)) {
    _index.add(entry);
  } else {
    _index.addUnindexed(entry);
  }
}

// Both reads finish before the entry is changed, so a throw from either leaves className and seen
// as they were.
bool IndexedEntries::index(ManagedEntry& entry, bool report) {
  try {
    const std::string* className = &lowerClassName(entry.instance->getClassName().str());
    std::shared_ptr<const PathSummary> seen = summaryOf(entry.instance->getPath());
    entry.className = className;
    entry.seen = std::move(seen);
    return true;
  } catch (const std::exception& error) {
    if (report) {
      _logger.warn(
          "createInstance: cannot read the new instance's class or path (%s); it "
          "answers no request until it can",
          error.what());
    }
    return false;
  }
}

// Entries keep a pointer to the returned string. An unordered_set does not move its elements when
// it rehashes, so the pointers hold as long as no name is erased.
const std::string& IndexedEntries::lowerClassName(const std::string& className) {
  lowerCase(className, _lowered);
  const auto found = _classNames.find(_lowered);
  return found != _classNames.end() ? *found : *_classNames.insert(_lowered).first;
}

void IndexedEntries::retryUnindexed() {
  if (_index.unindexed().empty()) return;
  const Bucket waiting = _index.unindexed();
  for (ManagedEntry* entry : waiting) {
    if (index(*entry, false)) _index.promote(*entry);
  }
}

// Binary search by order, since erasing leaves gaps between orders and slots: with orders 0, 2 and
// 5 held, order 5 gives slot 2. For an order that is not held it gives the slot of the next higher
// one or the size, so callers must check what stands there.
std::size_t IndexedEntries::position(const ManagedEntry* entry) const {
  const auto place = std::lower_bound(_entries.begin(), _entries.end(), entry->order,
                                      [](const std::unique_ptr<ManagedEntry>& held,
                                         std::uint64_t order) { return held->order < order; });
  return static_cast<std::size_t>(place - _entries.begin());
}

void IndexedEntries::beginSteady() {
  if (_steadyDepth++ == 0) _steady = std::make_unique<Visit>();
}

void IndexedEntries::endSteady() {
  if (_steadyDepth == 0) return;
  if (--_steadyDepth == 0) _steady.reset();
}

Visit& IndexedEntries::visitFor(Visit& own) {
  return _steady != nullptr ? *_steady : own;
}

// The visit is keyed by the entry's address. Without this, an entry allocated later at the same
// address would be answered with the deleted entry's path.
void IndexedEntries::forget(const ManagedEntry* entry) {
  if (_steady != nullptr) _steady->paths.erase(entry);
}

// An entry may be listed once only, because deleting it frees the memory the pointer refers to.
// The visit and the index let go of it first, while it still exists.
void IndexedEntries::erase(const std::vector<ManagedEntry*>& entries) {
  for (ManagedEntry* entry : entries) {
    forget(entry);
    _index.remove(*entry);
    const std::size_t at = position(entry);
    if (at < _entries.size() && _entries[at].get() == entry) {
      _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

unsigned IndexedEntries::eraseHidden() {
  unsigned erased = 0;
  for (std::unique_ptr<ManagedEntry>& entry : _entries) {
    if (entry->instance->visible()) continue;
    forget(entry.get());
    _index.remove(*entry);
    // A null instance marks the slot for the remove_if below, which takes out all hidden entries
    // in one pass and keeps the order of the rest, as position() needs.
    entry->instance.reset();
    ++erased;
  }
  if (erased == 0) return 0;
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(),
                                [](const std::unique_ptr<ManagedEntry>& entry) {
                                  return entry->instance == nullptr;
                                }),
                 _entries.end());
  return erased;
}

std::vector<ManagedEntry*> IndexedEntries::ofClass(const std::string& className,
                                                   const std::string& nameSpace) const {
  std::vector<ManagedEntry*> result;
  const auto wanted = [&](const ManagedEntry* entry) {
    // `indexed` is tested first because index() sets `seen` only when both reads succeed. The
    // namespace compared is the one filed, not a fresh read.
    return entry->indexed && (nameSpace.empty() || entry->seen->nameSpace == nameSpace);
  };
  if (className.empty()) {
    for (const std::unique_ptr<ManagedEntry>& entry : _entries) {
      if (wanted(entry.get())) result.push_back(entry.get());
    }
    return result;
  }
  for (ManagedEntry* entry : _index.byClass(className)) {
    if (wanted(entry)) result.push_back(entry);
  }
  return result;
}

std::vector<CmpiManagedInstance*> IndexedEntries::ofClasses(
    const std::vector<std::string>& classNames) const {
  Bucket entries;
  for (const std::string& className : classNames) {
    // Merging class by class keeps insertion order: orders 1 and 4 of one class and 2 of another
    // give 1, 2, 4.
    entries = merged(entries, _index.byClass(className));
  }
  Bucket unreadable;
  for (ManagedEntry* entry : _index.unindexed()) {
    try {
      const std::string className = lowerCase(entry->instance->getClassName().str());
      if (std::find(classNames.begin(), classNames.end(), className) != classNames.end()) {
        unreadable.push_back(entry);
      }
    } catch (const std::exception&) {
      // A class name that cannot be read names none of the classes.
    }
  }
  entries = merged(entries, unreadable);
  std::vector<CmpiManagedInstance*> instances;
  instances.reserve(entries.size());
  for (ManagedEntry* entry : entries) instances.push_back(entry->instance.get());
  return instances;
}

// Hands the keys that the entry left to visit.stale, for refreshStale() to follow up. If the read
// throws, nothing is cached and the entry stays as filed. An unindexed entry is read but not filed
// here; retryUnindexed() does that.
const CmpiCpp::CmpiObjectPath& IndexedEntries::read(ManagedEntry& entry, Visit& visit) {
  const auto known = visit.paths.find(&entry);
  if (known != visit.paths.end()) return known->second;
  CmpiCpp::CmpiObjectPath live = entry.instance->getPath();
  std::shared_ptr<const PathSummary> seen = summaryOf(live);
  if (entry.indexed) {
    for (PathKey left : _index.update(entry, std::move(seen))) visit.stale.push_back(left);
  }
  return visit.paths.emplace(&entry, std::move(live)).first->second;
}

void IndexedEntries::readQuietly(ManagedEntry& entry, Visit& visit) {
  try {
    read(entry, visit);
  } catch (const std::exception&) {
    // Left as filed: the lookup that needs this entry reads it again and reports the failure.
  }
}

void IndexedEntries::refreshStale(Visit& visit) {
  while (!visit.stale.empty()) {
    const PathKey key = visit.stale.back();
    visit.stale.pop_back();
    // A key is worked through once per visit, which ends the loop even when entries that moved
    // push the same key again.
    if (!visit.refreshed.insert(key).second) continue;
    // A merged copy is walked because readQuietly() can refile entries while the loop runs. An
    // entry filed both ways is skipped the second time, once its path is in the visit.
    const Bucket filed = merged(_index.byPath(key), _index.byReference(key));
    for (ManagedEntry* entry : filed) {
      if (visit.paths.count(entry) == 0) readQuietly(*entry, visit);
    }
  }
}

// Asks the entries filed under the path first and scans the scope only if none matches. A read
// that fails here throws out of the lookup, unlike the quiet reads of a refresh.
std::vector<ManagedEntry*> IndexedEntries::findByPath(const CmpiCpp::CmpiObjectPath& path,
                                                      Want want, Visit& visit) {
  std::vector<ManagedEntry*> found;
  if (path.empty()) return found;
  const std::shared_ptr<const PathSummary> wanted = summaryOf(path);
  const bool firstOnly = want != Want::All;
  Asked asked;
  const auto matches = [&](ManagedEntry* entry) {
    // Noted before the checks, so an entry that is hidden or does not match is not asked again in
    // a later round, and the loop below comes to an end.
    asked.insert(entry);
    if (want == Want::FirstVisible && !entry->instance->visible()) return false;
    return path == read(*entry, visit);
  };
  const auto askAll = [&](const Bucket& candidates) {
    for (ManagedEntry* entry : candidates) {
      if (!matches(entry)) continue;
      found.push_back(entry);
      if (firstOnly) return;
    }
  };
  // The entries filed under the path, then those the refreshes file there (for the first
  // match: only those inserted before the best one so far).
  for (;;) {
    // Say the first match has order 7 and a refresh then files orders 3 and 9 under the path: the
    // next round asks 3 alone. If 3 matches, it sorts to the front and the final resize drops 7.
    const std::uint64_t limit = firstOnly && !found.empty() ? found.front()->order : kNoLimit;
    const Bucket pending = unasked(_index.byPath(wanted->path), asked, limit);
    if (pending.empty()) break;
    askAll(pending);
    sortByOrder(found);
    refreshStale(visit);
  }
  // A scope this visit scanned in full holds nothing more under another key (see the header).
  if (found.empty() && visit.scanned.count(wanted->scope) == 0) {
    askAll(unasked(_index.byScope(wanted->scope), asked));
    refreshStale(visit);
    // A scan that skipped the hidden entries, or stopped at a match, read only part of it.
    if (found.empty() && want != Want::FirstVisible) visit.scanned.insert(wanted->scope);
  }
  sortByOrder(found);
  if (firstOnly && found.size() > 1) found.resize(1);
  return found;
}

// An entry that is both kinds is asked as a single association. For a multi-association one
// non-empty end is enough; empty paths beside it stay in `others`, so readers must expect them.
bool IndexedEntries::ask(ManagedEntry& entry, const CmpiCpp::CmpiObjectPath& path, Touch& touch) {
  touch.entry = &entry;
  touch.others.clear();
  if (entry.association != nullptr) {
    CmpiCpp::CmpiObjectPath other = entry.association->getAssociatedPath(path);
    if (other.empty()) return false;
    touch.others.push_back(std::move(other));
    return true;
  }
  if (entry.multiAssociation == nullptr) return false;
  std::vector<CmpiCpp::CmpiObjectPath> others = entry.multiAssociation->getAssociatedPaths(path);
  const bool touches = std::any_of(others.begin(), others.end(),
                                   [](const CmpiCpp::CmpiObjectPath& p) { return !p.empty(); });
  if (touches) touch.others = std::move(others);
  return touches;
}

std::vector<Touch> IndexedEntries::findAssociations(const CmpiCpp::CmpiObjectPath& path,
                                                    Visit& visit) {
  std::vector<Touch> found;
  if (path.empty()) return found;
  // The associations compare their ends with a noted copy: an end of another digest is told
  // apart without reading either path again.
  const CmpiCpp::CmpiObjectPath noted = notedCopy(path);
  const std::shared_ptr<const PathSummary> wanted = summaryOf(noted);
  Asked asked;
  const auto consider = [&](ManagedEntry* entry) {
    asked.insert(entry);
    Touch touch;
    if (!ask(*entry, noted, touch)) return false;
    found.push_back(std::move(touch));
    return true;
  };
  // The associations filed under the path (and those that reference no path at all); one
  // that no longer touches it is read again, so that it is refiled where it belongs.
  for (;;) {
    const Bucket pending = merged(unasked(_index.byReference(wanted->path), asked),
                                  unasked(_index.unkeyedAssociations(), asked));
    if (pending.empty()) break;
    for (ManagedEntry* entry : pending) {
      // An association that does not touch the path but names references is read again so that it
      // can leave this bucket; for one without references that read is spared.
      if (!consider(entry) && !entry->seen->references.empty()) readQuietly(*entry, visit);
    }
    refreshStale(visit);
  }
  if (found.empty()) {
    for (ManagedEntry* entry : unasked(_index.byReferenceScope(wanted->scope), asked)) {
      // Those that do touch the path are read again, so that they are refiled and the index can
      // find them next time. Unlike findByPath(), this scan neither consults nor fills
      // visit.scanned.
      if (consider(entry)) readQuietly(*entry, visit);
    }
    refreshStale(visit);
  }
  std::sort(found.begin(), found.end(),
            [](const Touch& a, const Touch& b) { return a.entry->order < b.entry->order; });
  return found;
}

// Answers from the paths as filed, without reading a live one, so an entry that moved since still
// counts under its old scope.
bool IndexedEntries::holdsScopeOf(const CmpiCpp::CmpiObjectPath& path) const {
  return !path.empty() && !_index.byScope(scopeKey(path)).empty();
}

}  // namespace detail
}  // namespace ZEL
