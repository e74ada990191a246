/*
 * Finds the associations that name given elements and deletes them together with those elements.
 * The look-ups all run through associationsNamingEach, which walks the collection by index, sorts
 * each instance into an association kind through Ends, and gathers paths without changing
 * anything. removeElements then deletes from the finished path list, so no deletion happens during
 * the walk.
 */
#include "core/base/ElementRemoval.h"

#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

#include <cstddef>
#include <utility>

namespace ZEL {

namespace {

// True when one of `paths` is not empty.
bool anyEnd(const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  for (const CmpiCpp::CmpiObjectPath& path : paths) {
    if (!path.empty()) return true;
  }
  return false;
}

// The association kinds a walk tells apart (neither, two ends, three or more ends).
struct Ends {
  CmpiManagedInstanceAssociation* association = nullptr;
  CmpiManagedInstanceMultiAssociation* multi = nullptr;

  // The second cast is tried when the first fails, so at most one pointer is set. The initializer
  // of multi reads association, which therefore has to stay declared first.
  explicit Ends(CmpiManagedInstance& instance)
      : association(dynamic_cast<CmpiManagedInstanceAssociation*>(&instance)),
        multi(association != nullptr
                  ? nullptr
                  : dynamic_cast<CmpiManagedInstanceMultiAssociation*>(&instance)) {}

  bool any() const { return association != nullptr || multi != nullptr; }

  // How many of `elements` the instance names as an end.
  unsigned named(const std::vector<CmpiCpp::CmpiObjectPath>& elements) const {
    unsigned count = 0;
    for (const CmpiCpp::CmpiObjectPath& element : elements) {
      // Requires any() to be true: with association null, multi is dereferenced without a test.
      // Both callers check any() first.
      const bool end = association != nullptr ? !association->getAssociatedPath(element).empty()
                                              : anyEnd(multi->getAssociatedPaths(element));
      if (end) ++count;
    }
    return count;
  }
};

// How many of `elements` the instance names as an end (0 when it is no association).
unsigned endsNamed(CmpiManagedInstance& instance,
                   const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  const Ends ends(instance);
  return ends.any() ? ends.named(elements) : 0;
}

unsigned deleteEach(CmpiManagedInstanceCollection& collection,
                    const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  unsigned deleted = 0;
  for (const CmpiCpp::CmpiObjectPath& path : paths) {
    deleted += collection.deleteInstance(path);
  }
  return deleted;
}

}  // namespace

std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection,
    const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  // The query holds a pointer to the caller's vector, which outlives this call; the null filter
  // accepts associations of every class.
  return associationsNamingEach(collection, {NamingQuery{&elements, nullptr}});
}

std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection, const std::vector<CmpiCpp::CmpiObjectPath>& elements,
    bool (*isOfClass)(CmpiManagedInstance& instance)) {
  return associationsNamingEach(collection, {NamingQuery{&elements, isOfClass}});
}

std::vector<CmpiCpp::CmpiObjectPath> associationsNamingEach(
    CmpiManagedInstanceCollection& collection, const std::vector<NamingQuery>& queries) {
  // Points into `queries`, which the caller keeps alive for the whole call. Queries without
  // elements are left out here and take no slot in the answers.
  std::vector<const NamingQuery*> asked;
  for (const NamingQuery& query : queries) {
    if (!query.elements->empty()) asked.push_back(&query);
  }
  std::vector<std::vector<CmpiCpp::CmpiObjectPath>> answers(asked.size());
  // Has to return before answers.front() below, which is undefined on an empty vector.
  if (asked.empty()) return {};
  for (unsigned index = 0; index < collection.size(); ++index) {
    CmpiManagedInstance& instance = *collection.getManagedInstance(index);
    const Ends ends(instance);
    if (!ends.any()) continue;
    for (std::size_t q = 0; q < asked.size(); ++q) {
      // The class filter comes first, so an instance of another class is not asked for its ends.
      const bool ofClass = asked[q]->isOfClass == nullptr || asked[q]->isOfClass(instance);
      const unsigned named = ofClass ? ends.named(*asked[q]->elements) : 0;
      // Inserts the path once per named element: an association whose two ends are both among the
      // elements adds its path twice.
      if (named > 0) answers[q].insert(answers[q].end(), named, instance.getPath());
    }
  }
  // Joins the answers in query order, so with two queries all paths of the first come before those
  // of the second, whatever their order in the collection.
  std::vector<CmpiCpp::CmpiObjectPath> associations = std::move(answers.front());
  for (std::size_t q = 1; q < answers.size(); ++q) {
    for (CmpiCpp::CmpiObjectPath& path : answers[q]) associations.push_back(std::move(path));
  }
  return associations;
}

bool namesAny(CmpiManagedInstance& instance, const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  return endsNamed(instance, elements) > 0;
}

unsigned removeElements(CmpiManagedInstanceCollection& collection,
                        const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  // The argument is complete before deleteEach starts. A path listed twice is deleted the first
  // time, and the repeat finds nothing left to delete.
  const unsigned associations = deleteEach(collection, associationsNaming(collection, elements));
  return associations + deleteEach(collection, elements);
}

}  // namespace ZEL
