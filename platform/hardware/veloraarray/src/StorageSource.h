// StorageSource: the state behind one storage data source: the description of each of its
// controllers, their counters and consumed values, the snapshots the system stored, and
// the reload that keeps the descriptions current.
//
// Owned by the data source; its controllers reach it by reference. One mutex guards it
// all: every caller holds the lock (lock()) around its use of the state.
#pragma once

#include "Logger.h"
#include "StorageDescription.h"
#include "VeloraArrayTestHooks.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct ControllerState {
  ControllerDescription description;
  unsigned int controllerDataCount = 1;
  unsigned int diskVectorCount = 1;
  unsigned int significantCount = 1;
  unsigned int consumedControllerDataCount = 0;
  unsigned int consumedDiskVectorCount = 0;
  unsigned int consumedSignificantCount = 0;
  VeloraArrayControllerData lastData;
  // The snapshots the system stored: replaced whole by each set, never changed in place, so
  // a reader may keep one after the lock is released.
  std::shared_ptr<const std::vector<VeloraArrayPhysicalDisk>> lastPhysicalDisks =
      std::make_shared<const std::vector<VeloraArrayPhysicalDisk>>();
  std::shared_ptr<const std::vector<VeloraArrayLogicalDisk>> lastLogicalDisks =
      std::make_shared<const std::vector<VeloraArrayLogicalDisk>>();
  std::shared_ptr<const std::vector<VeloraArrayEnclosure>> lastEnclosures =
      std::make_shared<const std::vector<VeloraArrayEnclosure>>();
  VeloraArrayIdentifyCall lastIdentify;
};

class StorageSource {
 public:
  explicit StorageSource(const Logger& logger);

  // The data source's logger (what the simulated hardware reports doing).
  const Logger& logger() const { return _logger; }

  std::unique_lock<std::mutex> lock() { return std::unique_lock<std::mutex>(_mutex); }

  // The first load: one state per controller of the description in force. The lock held.
  void loadControllers();
  std::size_t controllerCount() const { return _states.size(); }
  ControllerState& state(std::size_t index) { return _states[index]; }

  // Reads the description again when it changed since the last load and brings each
  // controller's description and counters up to date. The lock held.
  void refresh();

 private:
  // The controllers of the storage section `found` (null: none); false (logged once per
  // distinct refused section) when the section cannot be used. Bad fields (read as their defaults)
  // and unknown fields are logged once per distinct section.
  bool readControllers(const nlohmann::json* found,
                       std::vector<ControllerDescription>& controllers);
  void applyEdit(ControllerState& state, ControllerDescription fresh);

  Logger _logger;
  std::mutex _mutex;
  // The storage section last read (null: none), the same pointer while it stays the same.
  std::shared_ptr<const nlohmann::json> _section;
  std::vector<ControllerState> _states;
  bool _rejected = false;
  // The storage section last refused, and the last one whose bad and unknown fields were
  // logged: a new section is compared with them where it lies, and copied only when it is
  // refused or has something to log (a clean section keeps no copy).
  nlohmann::json _rejectedSection;
  bool _reported = false;
  nlohmann::json _reportedSection;
};
