/*
 * Makes a controller's pools with their links, and finds the storage pools again later. In add
 * each end is made before the association that takes its pointer, so the order of the calls
 * matters. Its result is the record by which other elements are joined to the storage pool;
 * poolsOf rebuilds such records from the collection, and arrayPool picks one from either list.
 */
#include "volumes/PoolFamily.h"

#include "VeloraArrayQDLArray.h"
#include "controller/ZEL_VLArraySystem.h"
#include "core/base/HeldInstances.h"
#include "volumes/ZEL_VLArraySystemPrimordialPool.h"
#include "volumes/ZEL_VLArraySystemStoragePool.h"
#include "volumes/ZEL_VLPrimordialPool.h"
#include "volumes/ZEL_VLPrimordialPoolStorageCapabilities.h"
#include "volumes/ZEL_VLPrimordialPoolStoragePool.h"
#include "volumes/ZEL_VLStorageCapabilities.h"
#include "volumes/ZEL_VLStoragePool.h"
#include "volumes/ZEL_VLStoragePoolStorageCapabilities.h"
#include "volumes/ZEL_VLStoragePoolStorageExtent.h"

namespace ZEL {

namespace {

// The id of the one array of every controller, which every pool link names.
const char* const kArrayId = "1";
// Configuration values that sort the disks into the array's two lists; a disk with another value
// enters neither.
const int kDataDisk = 2;
const int kSpareDisk = 3;

// Copies the disks whose configuration equals the argument, keeping their order; the result is
// empty when none does.
std::vector<VeloraArrayPhysicalDisk> disksOf(const std::vector<VeloraArrayPhysicalDisk>& disks,
                                             int configuration) {
  std::vector<VeloraArrayPhysicalDisk> chosen;
  for (const VeloraArrayPhysicalDisk& disk : disks) {
    if (disk.getConfiguration() == configuration) chosen.push_back(disk);
  }
  return chosen;
}

// The controller's one array: id "1", its data and spare disks of the last poll.
VeloraArrayQDLArray controllerArray(VeloraArrayController* controller) {
  // One read serves both lists, so a disk whose configuration changes between polls cannot appear
  // as data and as spare.
  const std::vector<VeloraArrayPhysicalDisk> disks = controller->getLastAllPhysicalDisks();
  VeloraArrayQDLArray array;
  array.setArrayID(kArrayId);
  array.setLastDataDisks(disksOf(disks, kDataDisk));
  array.setLastSpareDisks(disksOf(disks, kSpareDisk));
  return array;
}

}  // namespace

PoolFamily::PoolFamily(Logger& logger, const std::string& nameSpace)
    : _logger(logger), _namespace(nameSpace) {}

std::vector<StoragePoolRecord> PoolFamily::add(InstanceSink& sink, int controllerNumber,
                                               VeloraArrayController* controller,
                                               ZEL_VLArraySystem* arraySystem) {
  const std::string& ns = _namespace;
  Logger& log = _logger;
  const int n = controllerNumber;
  VeloraArrayController* c = controller;
  auto* primordialPool = sink.make<ZEL_VLPrimordialPool>(log, ns, n, c);
  // The capabilities are made from an array record, so the primordial pool gets one of its own,
  // with no disk lists set.
  VeloraArrayQDLArray primordialArray;
  primordialArray.setArrayID("");
  auto* primordialCapabilities =
      sink.make<ZEL_VLStorageCapabilities>(log, ns, n, primordialArray, c);
  sink.make<ZEL_VLPrimordialPoolStorageCapabilities>(log, ns, primordialPool,
                                                     primordialCapabilities);
  sink.make<ZEL_VLArraySystemPrimordialPool>(log, ns, arraySystem, primordialPool);
  // Built once for both the pool and its capabilities, so the two start from the same disks even
  // if a poll falls in between.
  VeloraArrayQDLArray array = controllerArray(c);
  auto* pool = sink.make<ZEL_VLStoragePool>(log, ns, n, array, c);
  auto* capabilities = sink.make<ZEL_VLStorageCapabilities>(log, ns, n, array, c);
  sink.make<ZEL_VLStoragePoolStorageCapabilities>(log, ns, pool, capabilities);
  sink.make<ZEL_VLArraySystemStoragePool>(log, ns, arraySystem, pool);
  // Made last because it needs both pools. Unlike the other links here it also takes the
  // controller, from which the consumed space is computed.
  sink.make<ZEL_VLPrimordialPoolStoragePool>(log, ns, primordialPool, pool, c);
  // The id is read back from the pool, as poolsOf does, so both ways give the same record for the
  // same pool.
  return {StoragePoolRecord{pool->getArrayID(), pool}};
}

void PoolFamily::addMember(InstanceSink& sink, ZEL_VLStoragePool* pool,
                           ZEL_VLStorageExtent* extent) const {
  sink.make<ZEL_VLStoragePoolStorageExtent>(_logger, _namespace, pool, extent);
}

std::vector<StoragePoolRecord> PoolFamily::poolsOf(CmpiManagedInstanceCollection& collection,
                                                   int controllerNumber) {
  std::vector<StoragePoolRecord> records;
  for (ZEL_VLStoragePool* pool : heldInstancesOf<ZEL_VLStoragePool>(collection)) {
    // The collection can hold pools of several controllers; without this test a volume could be
    // linked to another controller's pool.
    if (pool->getControllerNumber() != controllerNumber) continue;
    records.push_back(StoragePoolRecord{pool->getArrayID(), pool});
  }
  return records;
}

ZEL_VLStoragePool* PoolFamily::arrayPool(const std::vector<StoragePoolRecord>& records) {
  for (const StoragePoolRecord& record : records) {
    // arrayId is a std::string, so this compares the text and not two pointers. The first match
    // wins, and callers must expect null when there is none.
    if (record.arrayId == kArrayId) return record.pool;
  }
  return nullptr;
}

}  // namespace ZEL
