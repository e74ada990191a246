// CollectionFamily: the consolidated storage collection and its links, made once
// after the discovery has walked every controller.
//
// With at least one array system, add makes, in this order: the
// ZEL_VLStorageSpecificCollection, its hosted-collection association with the
// host computer system, and one collection-array-system association per array
// system in the order given; without any array system it makes nothing. The
// instances go to the InstanceSink, which owns them; the array systems belong to
// the same collection. The family keeps nothing. Not thread-safe: used during
// the provider's construction.
#pragma once

#include "CmpiCpp/CmpiObjectPath.h"
#include "Logger.h"
#include "core/base/InstanceSink.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageSpecificCollection;

class CollectionFamily {
 public:
  // The collection made (not owned), null when `arraySystems` is empty.
  static ZEL_VLStorageSpecificCollection* add(InstanceSink& sink, Logger& logger,
                                              const std::string& nameSpace,
                                              const CmpiCpp::CmpiObjectPath& computerSystemPath,
                                              const std::vector<ZEL_VLArraySystem*>& arraySystems);
};

}  // namespace ZEL
