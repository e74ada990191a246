// PoolFamily: the two pools that every controller brings, with their
// capabilities and associations, made as one.
//
// For one controller the family makes, in this order: the primordial pool,
// its capabilities (empty array id), their association and the primordial
// pool's association with the array system; then, for the array record "1"
// (data drives of configuration 2, spares of configuration 3), the storage
// pool, its capabilities, their association, the storage pool's association
// with the array system and its allocation from the primordial pool. The
// instances go to an InstanceSink, which owns them; add answers the
// (array id, pool) records the volumes and disks are linked by. poolsOf finds
// those records again in the collection for the worker. Pools are never
// removed.
//
// The family keeps the provider's logger by reference and a copy of the
// namespace; it keeps no instance. Not thread-safe: used during the provider's
// construction (the discovery) or under the provider lock.
#pragma once

#include "Logger.h"
#include "VeloraArrayController.h"
#include "ZEL/CmpiManagedInstanceCollection.h"
#include "core/base/InstanceSink.h"
#include "volumes/StoragePoolRecord.h"

#include <string>
#include <vector>

namespace ZEL {

class ZEL_VLArraySystem;
class ZEL_VLStorageExtent;

class PoolFamily {
 public:
  PoolFamily(Logger& logger, const std::string& nameSpace);

  // Makes the pool instances of controller `controllerNumber` into `sink` in
  // the order above, the array-system associations to `arraySystem`; answers
  // the storage pool's record.
  std::vector<StoragePoolRecord> add(InstanceSink& sink, int controllerNumber,
                                     VeloraArrayController* controller,
                                     ZEL_VLArraySystem* arraySystem);

  // The membership of the data extent `extent` in `pool`.
  void addMember(InstanceSink& sink, ZEL_VLStoragePool* pool, ZEL_VLStorageExtent* extent) const;

  // The records of every storage pool of controller `controllerNumber` that
  // `collection` holds, in collection order. Changes nothing.
  static std::vector<StoragePoolRecord> poolsOf(CmpiManagedInstanceCollection& collection,
                                                int controllerNumber);

  // The pool of `records` whose array id is "1", or null.
  static ZEL_VLStoragePool* arrayPool(const std::vector<StoragePoolRecord>& records);

 private:
  Logger& _logger;
  const std::string _namespace;
};

}  // namespace ZEL
