// MPMRATestHooks: what the system asked of the simulated management-processor library, the EV
// filter store and the key/value store that leaves no trace in its instances. For tests only;
// the system never includes this.
//
// Process-wide and thread-safe. Each list keeps the latest kKept entries, oldest first, so a
// long-running process does not grow without end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class MPMRATestHooks {
 public:
  static constexpr std::size_t kKept = 256;

  struct DataStoreWrite {
    std::string store;
    std::string key;
    bool value;
  };

  // Every name given to MPMRA::setMPHostName, whatever its result.
  static std::vector<std::string> hostNames();
  // Every vector given to ZEL::ZELEVFilters::setMPEVFilter, whatever its result.
  static std::vector<std::vector<bool>> evFilterWrites();
  // Every ZEL::DataStore::setBool call, whatever its result.
  static std::vector<DataStoreWrite> dataStoreWrites();
  static void reset();

  MPMRATestHooks() = delete;

 private:
  friend class MPMRA;
  friend class MPStoreSimulation;
  static void noteHostName(const std::string& hostName);
  static void noteEVFilterWrite(const std::vector<bool>& bits);
  static void noteDataStoreWrite(const std::string& store, const std::string& key, bool value);
};
