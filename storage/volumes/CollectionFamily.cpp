/*
 * Makes one collection for all array systems, hosts it on the computer system and links each array
 * system to it.
 */
#include "volumes/CollectionFamily.h"

#include "controller/ZEL_VLArraySystem.h"
#include "volumes/ZEL_VLStorageGroupHostedCollection.h"
#include "volumes/ZEL_VLStorageSpecificCollection.h"
#include "volumes/ZEL_VLStorageSpecificCollectionArraySystem.h"

namespace ZEL {

ZEL_VLStorageSpecificCollection* CollectionFamily::add(
    InstanceSink& sink, Logger& logger, const std::string& nameSpace,
    const CmpiCpp::CmpiObjectPath& computerSystemPath,
    const std::vector<ZEL_VLArraySystem*>& arraySystems) {
  // Without array systems nothing is made and the caller gets null, so the result needs a check
  // before use.
  if (arraySystems.empty()) return nullptr;
  // The collection is made first because the associations below take its pointer.
  auto* collection = sink.make<ZEL_VLStorageSpecificCollection>(logger, nameSpace);
  sink.make<ZEL_VLStorageGroupHostedCollection>(logger, nameSpace, computerSystemPath, collection);
  for (ZEL_VLArraySystem* arraySystem : arraySystems) {
    sink.make<ZEL_VLStorageSpecificCollectionArraySystem>(logger, nameSpace, collection,
                                                          arraySystem);
  }
  return collection;
}

}  // namespace ZEL
