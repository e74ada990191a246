/*
 * Serves one controller's view of the shared StorageSource, addressing its ControllerState by
 * index. Methods that return described disks, data or change counters take the lock and call
 * refresh() first, so they see the latest usable description. The stored snapshots and consumed
 * counters are only what callers put there, so they are read and written under the lock without a
 * refresh. The identify calls and the carrier authentication query use the description already
 * loaded. The mutex is not recursive, so no method here may call another one while holding the
 * lock.
 */
#include "VeloraArrayController.h"

#include "StorageSource.h"

#include <utility>

namespace {

std::vector<std::string> serialNumbersOf(const std::vector<VeloraArrayPhysicalDisk>& disks) {
  std::vector<std::string> serialNumbers;
  for (const VeloraArrayPhysicalDisk& disk : disks) serialNumbers.push_back(disk.getSerialNumber());
  return serialNumbers;
}

// Overwrites the previous call's details, so only the latest request is kept, while callCount goes
// on adding up. The result is the one the description prescribes, whatever disks were passed. The
// caller must hold the source's lock.
int recordIdentify(ControllerState& state, VeloraArrayIdentifyCall::Kind kind,
                   const std::vector<VeloraArrayPhysicalDisk>& disks, unsigned int duration) {
  VeloraArrayIdentifyCall& call = state.lastIdentify;
  call.kind = kind;
  call.duration = duration;
  call.serialNumbers = serialNumbersOf(disks);
  call.result = state.description.identifyResult;
  ++call.callCount;
  return call.result;
}

// A stored snapshot is never null: a null one stands for an empty list.
template <class List>
std::shared_ptr<const List> orEmpty(std::shared_ptr<const List> list) {
  // Keeps the rule that lets getters such as getLastAllPhysicalDisks() dereference the stored
  // pointer without a null check.
  return list != nullptr ? std::move(list) : std::make_shared<const List>();
}

// Copies the record at `index` of `list` into `out`; false, `out` untouched, when there is none.
template <class Record>
bool copyAt(const std::vector<Record>& list, std::size_t index, Record& out) {
  // The index is unsigned, so a negative number converted to it becomes huge and is turned away
  // here too.
  if (index >= list.size()) return false;
  out = list[index];
  return true;
}

}  // namespace

// Keeps a reference, so the source must outlive this object. The index is not checked here or in
// StorageSource::state(), so it must be below controllerCount().
VeloraArrayController::VeloraArrayController(StorageSource& source, std::size_t index)
    : _source(source), _index(index) {}

VeloraArrayController::~VeloraArrayController() = default;

std::vector<VeloraArrayPhysicalDisk> VeloraArrayController::getAllPhysicalDisks() {
  const auto lock = _source.lock();
  _source.refresh();
  // The returned copy is made before `lock` is destroyed, so a later refresh cannot change the
  // list under the caller.
  return _source.state(_index).description.physicalDisks;
}

std::vector<VeloraArrayLogicalDisk> VeloraArrayController::getAllLogicalDisks() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).description.logicalDisks;
}

std::vector<VeloraArrayEnclosure> VeloraArrayController::getAllEnclosures() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).description.enclosures;
}

VeloraArrayControllerData VeloraArrayController::getVLData() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).description.data;
}

// The range check and the copy happen under one lock. Between two calls a refresh may shorten or
// reorder the list, so a caller walking the indexes must stop at false rather than rely on an
// earlier size.
bool VeloraArrayController::getPhysicalDiskAt(std::size_t index, VeloraArrayPhysicalDisk& out) {
  const auto lock = _source.lock();
  _source.refresh();
  return copyAt(_source.state(_index).description.physicalDisks, index, out);
}

bool VeloraArrayController::getLogicalDiskAt(std::size_t index, VeloraArrayLogicalDisk& out) {
  const auto lock = _source.lock();
  _source.refresh();
  return copyAt(_source.state(_index).description.logicalDisks, index, out);
}

// Gives the position that getPhysicalDiskAt() takes, valid only until the description changes. The
// first match wins: with ids 4, 7, 7, id 7 gives 1 and id 9 gives -1.
int VeloraArrayController::findPhysicalDiskPlace(int id) {
  const auto lock = _source.lock();
  _source.refresh();
  const std::vector<VeloraArrayPhysicalDisk>& disks =
      _source.state(_index).description.physicalDisks;
  for (std::size_t i = 0; i < disks.size(); ++i) {
    if (disks[i].getId() == id) return static_cast<int>(i);
  }
  return -1;
}

// Copies the whole list; sharedLastPhysicalDisks() hands out the same snapshot without copying the
// records.
std::vector<VeloraArrayPhysicalDisk> VeloraArrayController::getLastAllPhysicalDisks() {
  const auto lock = _source.lock();
  return *_source.state(_index).lastPhysicalDisks;
}

void VeloraArrayController::setLastAllPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks) {
  const auto lock = _source.lock();
  // Builds a new vector instead of assigning into the old one, because readers may still hold the
  // old snapshot outside the lock.
  _source.state(_index).lastPhysicalDisks =
      std::make_shared<const std::vector<VeloraArrayPhysicalDisk>>(std::move(disks));
}

std::vector<VeloraArrayEnclosure> VeloraArrayController::getLastAllEnclosures() {
  const auto lock = _source.lock();
  return *_source.state(_index).lastEnclosures;
}

void VeloraArrayController::setLastAllEnclosures(std::vector<VeloraArrayEnclosure> enclosures) {
  const auto lock = _source.lock();
  _source.state(_index).lastEnclosures =
      std::make_shared<const std::vector<VeloraArrayEnclosure>>(std::move(enclosures));
}

// Replaces the whole content of `out`. There is no failure path, so the result is 0 even before
// anything was stored, when the list is empty.
int VeloraArrayController::getLastLogicalDisks(std::vector<VeloraArrayLogicalDisk>& out) {
  const auto lock = _source.lock();
  out = *_source.state(_index).lastLogicalDisks;
  return 0;
}

void VeloraArrayController::setLastLogicalDisks(std::vector<VeloraArrayLogicalDisk> logicalDisks) {
  const auto lock = _source.lock();
  _source.state(_index).lastLogicalDisks =
      std::make_shared<const std::vector<VeloraArrayLogicalDisk>>(std::move(logicalDisks));
}

// Returns 0 even before the first setLastVLData(); `out` is then a default-made record, whose
// getters are marked as failing.
int VeloraArrayController::getLastVLData(VeloraArrayControllerData& out) {
  const auto lock = _source.lock();
  out = _source.state(_index).lastData;
  return 0;
}

void VeloraArrayController::setLastVLData(VeloraArrayControllerData data) {
  const auto lock = _source.lock();
  // Moved first: a reader that sees the new generation waits on the lock for the new data.
  _lastDataGeneration.fetch_add(1, std::memory_order_acq_rel);
  _source.state(_index).lastData = std::move(data);
}

// Lets the caller look at the stored data without copying it. The callback runs with the lock
// held, so it must be short, must not call back into this source's controllers, which would lock
// the mutex again, and must not keep the reference.
std::uint64_t VeloraArrayController::readLastVLData(
    const std::function<void(const VeloraArrayControllerData&)>& read) {
  const auto lock = _source.lock();
  read(_source.state(_index).lastData);
  // Relaxed order is enough: setLastVLData() advances the number under this same lock, so the
  // value returned belongs to the data just read.
  return _lastDataGeneration.load(std::memory_order_relaxed);
}

// Only the pointer is copied under the lock. The vector behind it is const and stays alive as long
// as the caller holds it, even after a later set replaces the stored one.
VeloraArrayController::PhysicalDisks VeloraArrayController::sharedLastPhysicalDisks() {
  const auto lock = _source.lock();
  return _source.state(_index).lastPhysicalDisks;
}

VeloraArrayController::LogicalDisks VeloraArrayController::sharedLastLogicalDisks() {
  const auto lock = _source.lock();
  return _source.state(_index).lastLogicalDisks;
}

VeloraArrayController::Enclosures VeloraArrayController::sharedLastEnclosures() {
  const auto lock = _source.lock();
  return _source.state(_index).lastEnclosures;
}

// Stores the caller's list without copying it, so whoever built it must not change it afterwards
// through a non-const pointer.
void VeloraArrayController::setSharedLastPhysicalDisks(PhysicalDisks disks) {
  const auto lock = _source.lock();
  _source.state(_index).lastPhysicalDisks = orEmpty(std::move(disks));
}

void VeloraArrayController::setSharedLastLogicalDisks(LogicalDisks logicalDisks) {
  const auto lock = _source.lock();
  _source.state(_index).lastLogicalDisks = orEmpty(std::move(logicalDisks));
}

void VeloraArrayController::setSharedLastEnclosures(Enclosures enclosures) {
  const auto lock = _source.lock();
  _source.state(_index).lastEnclosures = orEmpty(std::move(enclosures));
}

// Refreshes first, so polling this counter is itself enough to notice an edit. It starts at 1
// while the consumed count starts at 0, so the two differ until a caller stores a consumed value.
unsigned int VeloraArrayController::getDiskVectorCount() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).diskVectorCount;
}

unsigned int VeloraArrayController::getConsumedDiskVectorCount() {
  const auto lock = _source.lock();
  return _source.state(_index).consumedDiskVectorCount;
}

// Stores the number as given, without comparing it with diskVectorCount. Passing the count read
// before the disks were fetched leaves an edit made in between still visible as a difference.
void VeloraArrayController::setConsumedDiskVectorCount(unsigned int count) {
  const auto lock = _source.lock();
  _source.state(_index).consumedDiskVectorCount = count;
}

unsigned int VeloraArrayController::getControllerDataCount() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).controllerDataCount;
}

unsigned int VeloraArrayController::getConsumedControllerDataCount() {
  const auto lock = _source.lock();
  return _source.state(_index).consumedControllerDataCount;
}

void VeloraArrayController::setConsumedControllerDataCount(unsigned int count) {
  const auto lock = _source.lock();
  _source.state(_index).consumedControllerDataCount = count;
}

unsigned int VeloraArrayController::getPossibleSignificantDiskVectorChangeCount() {
  const auto lock = _source.lock();
  _source.refresh();
  return _source.state(_index).significantCount;
}

unsigned int VeloraArrayController::getConsumedPossibleSignificantDiskVectorChangeCount() {
  const auto lock = _source.lock();
  return _source.state(_index).consumedSignificantCount;
}

void VeloraArrayController::setConsumedPossibleSignificantDiskVectorChangeCount(
    unsigned int count) {
  const auto lock = _source.lock();
  _source.state(_index).consumedSignificantCount = count;
}

// Works on the disks as last loaded, without a refresh, so the logged number and the recorded
// serial numbers come from the same list.
int VeloraArrayController::identifyAllPhysicalDisks(unsigned int duration) {
  const auto lock = _source.lock();
  ControllerState& state = _source.state(_index);
  _source.logger().info("identify all %u physical disks for %u",
                        static_cast<unsigned>(state.description.physicalDisks.size()), duration);
  return recordIdentify(state, VeloraArrayIdentifyCall::kAllDisks, state.description.physicalDisks,
                        duration);
}

// The disks are not checked against the description: unknown or repeated ones are recorded as
// passed, and an empty list still counts as a call.
int VeloraArrayController::identifyPhysicalDisks(std::vector<VeloraArrayPhysicalDisk> disks,
                                                 unsigned int duration) {
  const auto lock = _source.lock();
  _source.logger().info("identify %u physical disks for %u", static_cast<unsigned>(disks.size()),
                        duration);
  return recordIdentify(_source.state(_index), VeloraArrayIdentifyCall::kListedDisks, disks,
                        duration);
}

bool VeloraArrayController::getSupportsVeloraCarrierAuthentication() {
  const auto lock = _source.lock();
  return _source.state(_index).description.supportsCarrierAuthentication;
}
