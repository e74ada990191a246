// MPStoreSimulation: what the hardware description says about the two stores in which the
// management-processor provider keeps its member filter: the EV filter store
// (ZEL::ZELEVFilters) and the key/value store (ZEL::makeDataStore).
//
// The stores themselves live in the framework layer and keep their state in the state
// directory; they ask here, at each call, for the description's "evFilter" and "dataStore"
// sections (reloading the description when it changed), and report every write so that tests
// can see it (MPMRATestHooks). Thread-safe; nothing here is kept between calls.
#pragma once

#include <map>
#include <string>
#include <vector>

class Logger;

// The "evFilter" section: a non-zero result stands in for the store's own result of that
// call; `bits` is what a store that was never written holds (any length: 7 or 9 bits simulate
// a filter of the wrong size).
struct EVFilterDescription {
  int initResult = 0;
  int closeResult = 0;
  int getResult = 0;
  int setResult = 0;
  std::vector<bool> bits = std::vector<bool>(8, true);
};

// The "dataStore" section: whether a store can be made at all, and what a store whose file
// does not exist yet holds.
struct DataStoreDescription {
  bool available = true;
  std::map<std::string, bool> entries;
};

class MPStoreSimulation {
 public:
  static EVFilterDescription evFilter(Logger& logger);
  static DataStoreDescription dataStore(Logger& logger);

  static void noteEVFilterWrite(const std::vector<bool>& bits);
  static void noteDataStoreWrite(const std::string& store, const std::string& key, bool value);

  MPStoreSimulation() = delete;
};
