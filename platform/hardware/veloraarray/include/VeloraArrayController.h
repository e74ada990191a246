// VeloraArrayController: one RAID controller of the storage data source.
//
// Owned by the data source (InternalVeloraArrayControllerMRA) and valid while it lives; the
// system holds it by non-owning pointer. "Current" getters (getVLData, getAll...) return
// copies of the controller as the hardware description last loaded describes it, and, like
// the three count getters, first reload the description when it changed. "Last" getters
// return what the system stored with the setters; the data source never writes a snapshot,
// a consumed value or a record's last paths or members itself. The "shared" getters hand out
// the stored snapshots themselves, immutable, where the "Last" getters copy them. The counters
// start at 1 and advance only at a reload that changed what they count; the consumed values start
// at 0. The stored controller data has a generation that moves with every store of it, so a
// reader may keep what it made of the data while the generation stays. Thread-safe: every
// call takes the data source's lock, but for the generation, which is read without it.
#pragma once

#include "VeloraArrayControllerData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class StorageSource;

class VeloraArrayController {
 public:
  VeloraArrayController(const VeloraArrayController&) = delete;
  VeloraArrayController& operator=(const VeloraArrayController&) = delete;
  ~VeloraArrayController();

  // Current state, in description order.
  std::vector<VeloraArrayPhysicalDisk> getAllPhysicalDisks();
  std::vector<VeloraArrayLogicalDisk> getAllLogicalDisks();
  std::vector<VeloraArrayEnclosure> getAllEnclosures();
  VeloraArrayControllerData getVLData();
  // One record of the current state, where copying a whole list for it would be wasted: the
  // record at `index` in description order (false, `out` untouched, when there is none), and
  // the place of the physical disk with `id` (-1 when none has it).
  bool getPhysicalDiskAt(std::size_t index, VeloraArrayPhysicalDisk& out);
  bool getLogicalDiskAt(std::size_t index, VeloraArrayLogicalDisk& out);
  int findPhysicalDiskPlace(int id);

  // Snapshots stored by the system; empty (or a record with nothing readable) until set.
  std::vector<VeloraArrayPhysicalDisk> getLastAllPhysicalDisks();
  void setLastAllPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks);
  std::vector<VeloraArrayEnclosure> getLastAllEnclosures();
  void setLastAllEnclosures(std::vector<VeloraArrayEnclosure> enclosures);
  // Fill the out-parameter; always 0.
  int getLastLogicalDisks(std::vector<VeloraArrayLogicalDisk>& out);
  void setLastLogicalDisks(std::vector<VeloraArrayLogicalDisk> logicalDisks);
  int getLastVLData(VeloraArrayControllerData& out);
  // Stores the data and moves the generation, before the new data can be read.
  void setLastVLData(VeloraArrayControllerData data);
  // The stored controller data read in place, without a copy: `read` is called once with
  // it while the data source's lock is held, so it must not call the data source or any of
  // its controllers, and must not keep the reference. Returns the generation of what it read.
  std::uint64_t readLastVLData(const std::function<void(const VeloraArrayControllerData&)>& read);
  // The generation of the stored controller data: 1 before the first store, then one more
  // at each store; never 0. Read without the lock: a value seen here was moved before the
  // data it stands for could be read.
  std::uint64_t getLastVLDataGeneration() const {
    return _lastDataGeneration.load(std::memory_order_acquire);
  }

  // The stored lists without a copy: shared and immutable (a set replaces a snapshot,
  // never changes it), so the caller may read one as long as it keeps it. The setters store
  // a snapshot the caller already shares (a null one as an empty list).
  using PhysicalDisks = std::shared_ptr<const std::vector<VeloraArrayPhysicalDisk>>;
  using LogicalDisks = std::shared_ptr<const std::vector<VeloraArrayLogicalDisk>>;
  using Enclosures = std::shared_ptr<const std::vector<VeloraArrayEnclosure>>;
  PhysicalDisks sharedLastPhysicalDisks();
  LogicalDisks sharedLastLogicalDisks();
  Enclosures sharedLastEnclosures();
  void setSharedLastPhysicalDisks(PhysicalDisks disks);
  void setSharedLastLogicalDisks(LogicalDisks logicalDisks);
  void setSharedLastEnclosures(Enclosures enclosures);

  // Advances when the physical disks, logical disks or enclosures changed.
  unsigned int getDiskVectorCount();
  unsigned int getConsumedDiskVectorCount();
  void setConsumedDiskVectorCount(unsigned int count);
  // Advances when the controller's own data changed.
  unsigned int getControllerDataCount();
  unsigned int getConsumedControllerDataCount();
  void setConsumedControllerDataCount(unsigned int count);
  // Advances when disks came, went, moved or changed identity (not on a status change).
  unsigned int getPossibleSignificantDiskVectorChangeCount();
  unsigned int getConsumedPossibleSignificantDiskVectorChangeCount();
  void setConsumedPossibleSignificantDiskVectorChangeCount(unsigned int count);

  // Light the disks' locator LEDs for `duration`; negative on failure (the description's
  // "identifyResult"), 0 or more on success.
  int identifyAllPhysicalDisks(unsigned int duration);
  int identifyPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks, unsigned int duration);

  bool getSupportsVeloraCarrierAuthentication();

 private:
  friend class InternalVeloraArrayControllerMRA;
  friend class VeloraArrayTestHooks;

  VeloraArrayController(StorageSource& source, std::size_t index);

  StorageSource& _source;
  std::size_t _index;
  // Moved under the data source's lock, read without it.
  std::atomic<std::uint64_t> _lastDataGeneration{1};
};
