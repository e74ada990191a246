#include "core/base/ElementRemoval.h"

#include "ZEL/CmpiManagedInstanceAssociation.h"
#include "ZEL/CmpiManagedInstanceMultiAssociation.h"

namespace ZEL {

namespace {

// True when one of `paths` is not empty.
bool anyEnd(const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  for (const CmpiCpp::CmpiObjectPath& path : paths) {
    if (!path.empty()) return true;
  }
  return false;
}

// How many of `elements` the instance names as an end (0 when it is no association).
unsigned endsNamed(CmpiManagedInstance& instance,
                   const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  unsigned named = 0;
  if (auto* association = dynamic_cast<CmpiManagedInstanceAssociation*>(&instance)) {
    for (const CmpiCpp::CmpiObjectPath& element : elements) {
      if (!association->getAssociatedPath(element).empty()) ++named;
    }
  } else if (auto* multi = dynamic_cast<CmpiManagedInstanceMultiAssociation*>(&instance)) {
    for (const CmpiCpp::CmpiObjectPath& element : elements) {
      if (anyEnd(multi->getAssociatedPaths(element))) ++named;
    }
  }
  return named;
}

unsigned deleteEach(CmpiManagedInstanceCollection& collection,
                    const std::vector<CmpiCpp::CmpiObjectPath>& paths) {
  unsigned deleted = 0;
  for (const CmpiCpp::CmpiObjectPath& path : paths) {
    deleted += collection.deleteInstance(path);
  }
  return deleted;
}

bool anyClass(CmpiManagedInstance& /*instance*/) {
  return true;
}

}  // namespace

std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection,
    const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  return associationsNaming(collection, elements, &anyClass);
}

std::vector<CmpiCpp::CmpiObjectPath> associationsNaming(
    CmpiManagedInstanceCollection& collection, const std::vector<CmpiCpp::CmpiObjectPath>& elements,
    bool (*isOfClass)(CmpiManagedInstance& instance)) {
  std::vector<CmpiCpp::CmpiObjectPath> associations;
  if (elements.empty()) return associations;
  for (unsigned index = 0; index < collection.size(); ++index) {
    CmpiManagedInstance& instance = *collection.getManagedInstance(index);
    if (!isOfClass(instance)) continue;
    const unsigned named = endsNamed(instance, elements);
    if (named == 0) continue;
    const CmpiCpp::CmpiObjectPath path = instance.getPath();
    associations.insert(associations.end(), named, path);
  }
  return associations;
}

bool namesAny(CmpiManagedInstance& instance, const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  return endsNamed(instance, elements) > 0;
}

unsigned removeElements(CmpiManagedInstanceCollection& collection,
                        const std::vector<CmpiCpp::CmpiObjectPath>& elements) {
  const unsigned associations = deleteEach(collection, associationsNaming(collection, elements));
  return associations + deleteEach(collection, elements);
}

}  // namespace ZEL
