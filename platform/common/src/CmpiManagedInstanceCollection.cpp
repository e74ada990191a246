// CmpiManagedInstanceCollection: the seven request operations over the indexed entries.
#include "ZEL/CmpiManagedInstanceCollection.h"

#include "AssociationRoles.h"
#include "EndInstance.h"
#include "IndexedEntries.h"
#include "PathKey.h"

#include "ZEL/ZELUtil.h"

#include <string>
#include <utility>
#include <vector>

namespace ZEL {

namespace {

using detail::IndexedEntries;
using detail::ManagedEntry;
using detail::Touch;
using detail::Visit;
using Want = IndexedEntries::Want;

// Holds references to the arguments of one request, so it must not outlive that request. An empty
// name means no restriction.
struct AssociatorFilter {
  const CmpiCpp::CmpiName& assocClass;
  const CmpiCpp::CmpiName& resultClass;
  const CmpiCpp::CmpiName& role;
  const CmpiCpp::CmpiName& resultRole;
};

// An empty filter accepts any name. Otherwise both sides are compared as CmpiName, not as plain
// strings.
bool accepts(const CmpiCpp::CmpiName& filter, const std::string& name) {
  return filter.empty() || filter == CmpiCpp::CmpiName(name);
}

// The other ends that pass the filter, of the visible associations that touch `path`, in the
// order of the associations and then of their keys.
std::vector<CmpiCpp::CmpiObjectPath> associatedEnds(IndexedEntries& entries, Visit& visit,
                                                    const CmpiCpp::CmpiObjectPath& path,
                                                    const AssociatorFilter& filter) {
  std::vector<CmpiCpp::CmpiObjectPath> ends;
  // Roles have to be worked out from the association's path, so that is done just when one of the
  // two role filters is set.
  const bool byRole = !filter.role.empty() || !filter.resultRole.empty();
  for (Touch& touch : entries.findAssociations(path, visit)) {
    ManagedEntry& association = *touch.entry;
    if (!association.instance->visible() || !accepts(filter.assocClass, *association.className)) {
      continue;
    }
    detail::AssociationRoles roles;
    if (byRole) {
      // The number of other ends is passed along because resultRoles is indexed below in step with
      // touch.others.
      roles = detail::associationRoles(entries.read(association, visit), path, touch.others.size());
      // role concerns the end that is `path` itself, so a mismatch drops the whole association.
      // resultRole is tested per other end further down and drops just that end.
      if (!accepts(filter.role, roles.role)) continue;
    }
    for (std::size_t i = 0; i < touch.others.size(); ++i) {
      CmpiCpp::CmpiObjectPath& end = touch.others[i];
      // Empty ends are skipped here and not removed beforehand, so that i still matches the index
      // in resultRoles.
      if (end.empty()) continue;
      if (byRole && !accepts(filter.resultRole, roles.resultRoles[i])) continue;
      // Compares the end's own class name, so an end whose path names a subclass of resultClass
      // does not pass.
      if (!filter.resultClass.empty() && end.getClassName() != filter.resultClass) continue;
      // The path is moved out, so touch.others[i] must not be read after this. Duplicates are not
      // filtered here: an end reached through two associations is listed twice.
      ends.push_back(std::move(end));
    }
  }
  return ends;
}

// The visible associations that touch `path`, of the class `resultClass`, in which `path` has
// the role `role`.
std::vector<ManagedEntry*> referencing(IndexedEntries& entries, Visit& visit,
                                       const CmpiCpp::CmpiObjectPath& path,
                                       const CmpiCpp::CmpiName& resultClass,
                                       const CmpiCpp::CmpiName& role) {
  std::vector<ManagedEntry*> found;
  for (const Touch& touch : entries.findAssociations(path, visit)) {
    ManagedEntry& association = *touch.entry;
    if (!association.instance->visible() || !accepts(resultClass, *association.className)) {
      continue;
    }
    // The association's path is read for its roles just when a role was asked for; an empty role
    // would accept it anyway.
    if (!role.empty()) {
      const detail::AssociationRoles roles =
          detail::associationRoles(entries.read(association, visit), path, touch.others.size());
      if (!accepts(role, roles.role)) continue;
    }
    // The result points to entries that the collection keeps, so callers must finish with it
    // before such an entry is erased.
    found.push_back(&association);
  }
  return found;
}

}  // namespace

CmpiManagedInstanceCollection::CmpiManagedInstanceCollection(Logger& logger)
    : _logger(logger), _entries(std::make_unique<detail::IndexedEntries>(logger)) {}

CmpiManagedInstanceCollection::~CmpiManagedInstanceCollection() = default;

void CmpiManagedInstanceCollection::setBroker(const CmpiCpp::CmpiBroker& broker) {
  _broker = broker;
}

// A broker given to setBroker has priority. Without one, ZELUtil is asked at each call, so a
// broker that it gets later is still found.
CmpiCpp::CmpiBroker CmpiManagedInstanceCollection::broker() const {
  return _broker.get() != nullptr ? _broker : CmpiCpp::CmpiBroker(ZELUtil::getBroker());
}

// Takes over ownership of the raw pointer, so the caller must not delete it. A null pointer is
// ignored and adds no entry.
void CmpiManagedInstanceCollection::createInstance(CmpiManagedInstance* instance) {
  if (instance == nullptr) return;
  _entries->add(std::unique_ptr<CmpiManagedInstance>(instance));
}

// Erases all entries found for the path and returns how many there were: 2 if two entries share
// the path, 0 if there is none. Pointers obtained earlier to the erased instances are no longer
// valid.
unsigned CmpiManagedInstanceCollection::deleteInstance(const CmpiCpp::CmpiObjectPath& path) {
  // Entries that are not yet in the index get another try before the lookup that depends on it.
  // The other path and class lookups for requests begin the same way.
  _entries->retryUnindexed();
  Visit own;
  // visitFor may return the local visit or another one, so own has to live as long as the
  // reference is used.
  Visit& visit = _entries->visitFor(own);
  const std::vector<ManagedEntry*> found = _entries->findByPath(path, Want::All, visit);
  _entries->erase(found);
  return static_cast<unsigned>(found.size());
}

// Returns the first match without asking for a visible one, unlike the request operation
// getInstance. The collection still owns the result; null means that no entry has this path.
CmpiManagedInstance* CmpiManagedInstanceCollection::getManagedInstance(
    const CmpiCpp::CmpiObjectPath& path) {
  _entries->retryUnindexed();
  Visit own;
  Visit& visit = _entries->visitFor(own);
  const std::vector<ManagedEntry*> found = _entries->findByPath(path, Want::First, visit);
  return found.empty() ? nullptr : found.front()->instance.get();
}

// An index at or past the end gives null: with 3 entries, 2 is the last valid index.
CmpiManagedInstance* CmpiManagedInstanceCollection::getManagedInstance(unsigned int index) {
  return index < _entries->size() ? _entries->at(index) : nullptr;
}

unsigned int CmpiManagedInstanceCollection::size() const {
  return _entries->size();
}

// Selects by class name alone, in whatever namespace. The names are put in lower case first, the
// same form that the enumerations use for their lookups.
std::vector<CmpiManagedInstance*> CmpiManagedInstanceCollection::getManagedInstances(
    const std::vector<CmpiCpp::CmpiName>& classNames) {
  std::vector<std::string> lowerNames;
  lowerNames.reserve(classNames.size());
  for (const CmpiCpp::CmpiName& className : classNames) {
    lowerNames.push_back(detail::lowerCase(className.str()));
  }
  return _entries->ofClasses(lowerNames);
}

// Erases the hidden entries for good. Until then the requests merely skip them, and a pointer to a
// hidden instance must not be used after this call.
void CmpiManagedInstanceCollection::cleanup() {
  _entries->eraseHidden();
}

// Looks up the class and namespace in lower case, so the spelling of the request does not matter,
// and skips hidden entries. The answer is true even when nothing was returned: an empty
// enumeration is a valid result.
bool CmpiManagedInstanceCollection::enumInstanceNames(CmpiCpp::CmpiObjectPathResult& result,
                                                      const CmpiCpp::CmpiContext&,
                                                      const CmpiCpp::CmpiObjectPath& ref) {
  _entries->retryUnindexed();
  const std::string className = detail::lowerCase(ref.getClassName().str());
  const std::string nameSpace = detail::lowerCase(ref.getNameSpace().str());
  for (ManagedEntry* entry : _entries->ofClass(className, nameSpace)) {
    if (entry->instance->visible()) result.returnObjectPath(entry->instance->getPath());
  }
  return true;
}

// Works like enumInstanceNames but returns the instances. The properties argument is unnamed
// because it is not applied: instances are returned whole.
bool CmpiManagedInstanceCollection::enumInstances(CmpiCpp::CmpiInstanceResult& result,
                                                  const CmpiCpp::CmpiContext&,
                                                  const CmpiCpp::CmpiObjectPath& ref,
                                                  const char**) {
  _entries->retryUnindexed();
  const std::string className = detail::lowerCase(ref.getClassName().str());
  const std::string nameSpace = detail::lowerCase(ref.getNameSpace().str());
  for (ManagedEntry* entry : _entries->ofClass(className, nameSpace)) {
    if (entry->instance->visible()) result.returnInstance(entry->instance->getInstance());
  }
  return true;
}

// Considers visible instances. False means that none has this path and that nothing was put into
// the result, so the caller can still answer differently.
bool CmpiManagedInstanceCollection::getInstance(CmpiCpp::CmpiInstanceResult& result,
                                                const CmpiCpp::CmpiContext&,
                                                const CmpiCpp::CmpiObjectPath& path, const char**) {
  _entries->retryUnindexed();
  Visit visit;
  const std::vector<ManagedEntry*> found = _entries->findByPath(path, Want::FirstVisible, visit);
  if (found.empty()) return false;
  result.returnInstance(found.front()->instance->getInstance());
  return true;
}

// Finds the ends first and then turns each path into an instance. The same visit serves both
// steps.
bool CmpiManagedInstanceCollection::associators(
    CmpiCpp::CmpiInstanceResult& result, const CmpiCpp::CmpiContext& ctx,
    const CmpiCpp::CmpiObjectPath& path, const CmpiCpp::CmpiName& assocClass,
    const CmpiCpp::CmpiName& resultClass, const CmpiCpp::CmpiName& role,
    const CmpiCpp::CmpiName& resultRole, const char** properties) {
  _entries->retryUnindexed();
  Visit visit;
  const AssociatorFilter filter{assocClass, resultClass, role, resultRole};
  // The list of ends is complete before the first instance is fetched, so the calls that
  // endInstance makes cannot change which ends are answered.
  for (const CmpiCpp::CmpiObjectPath& end : associatedEnds(*_entries, visit, path, filter)) {
    result.returnInstance(endInstance(ctx, end, properties, visit));
  }
  return true;
}

// Applies the same filters as associators but returns the paths as found, without checking that an
// instance exists behind each one.
bool CmpiManagedInstanceCollection::associatorNames(CmpiCpp::CmpiObjectPathResult& result,
                                                    const CmpiCpp::CmpiContext&,
                                                    const CmpiCpp::CmpiObjectPath& path,
                                                    const CmpiCpp::CmpiName& assocClass,
                                                    const CmpiCpp::CmpiName& resultClass,
                                                    const CmpiCpp::CmpiName& role,
                                                    const CmpiCpp::CmpiName& resultRole) {
  _entries->retryUnindexed();
  Visit visit;
  const AssociatorFilter filter{assocClass, resultClass, role, resultRole};
  for (const CmpiCpp::CmpiObjectPath& end : associatedEnds(*_entries, visit, path, filter)) {
    result.returnObjectPath(end);
  }
  return true;
}

// Returns the associations themselves and not their other ends, so resultClass is compared with
// the class of the association.
bool CmpiManagedInstanceCollection::references(CmpiCpp::CmpiInstanceResult& result,
                                               const CmpiCpp::CmpiContext&,
                                               const CmpiCpp::CmpiObjectPath& path,
                                               const CmpiCpp::CmpiName& resultClass,
                                               const CmpiCpp::CmpiName& role, const char**) {
  _entries->retryUnindexed();
  Visit visit;
  for (ManagedEntry* association : referencing(*_entries, visit, path, resultClass, role)) {
    result.returnInstance(association->instance->getInstance());
  }
  return true;
}

bool CmpiManagedInstanceCollection::referenceNames(CmpiCpp::CmpiObjectPathResult& result,
                                                   const CmpiCpp::CmpiContext&,
                                                   const CmpiCpp::CmpiObjectPath& path,
                                                   const CmpiCpp::CmpiName& resultClass,
                                                   const CmpiCpp::CmpiName& role) {
  _entries->retryUnindexed();
  Visit visit;
  for (ManagedEntry* association : referencing(*_entries, visit, path, resultClass, role)) {
    // The path is read through the visit that was used for the search, not asked from the instance
    // directly.
    result.returnObjectPath(_entries->read(*association, visit));
  }
  return true;
}

// Tries three sources in order: a visible instance held here, the broker, and at last an instance
// made of the path's keys. A single end that cannot be fetched thus does not fail the whole
// associators request.
CmpiCpp::CmpiInstance CmpiManagedInstanceCollection::endInstance(const CmpiCpp::CmpiContext& ctx,
                                                                 const CmpiCpp::CmpiObjectPath& end,
                                                                 const char** properties,
                                                                 detail::Visit& visit) {
  const std::vector<ManagedEntry*> held = _entries->findByPath(end, Want::FirstVisible, visit);
  if (!held.empty()) return held.front()->instance->getInstance();
  const CmpiCpp::CmpiBroker through = broker();
  // If the collection holds the scope of the end, the broker is not asked. An end that is missing
  // or hidden here is then answered with its keys alone.
  if (!_entries->holdsScopeOf(end)) {
    std::string failure;
    // The properties list is used for this call; an instance held here or made of keys does not
    // take it into account.
    const CmpiCpp::CmpiInstance fetched =
        detail::instanceFromBroker(through, ctx, end, properties, failure);
    // A null instance comes with the reason in failure, which is logged before the fallback to the
    // keys.
    if (!fetched.isNull()) return fetched;
    _logger.info("associators: no instance of %s from the CIMOM (%s); answering with its keys",
                 end.str().c_str(), failure.c_str());
  }
  return detail::instanceOfKeys(through, end);
}

}  // namespace ZEL
