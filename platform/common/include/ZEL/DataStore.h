// A small persistent map from key text to bool, one per named store.
//
// makeDataStore opens the store of a name: the file "<name>.datastore.json" in the state
// directory (settings::stateDirectory(), read when the store is made), a JSON object of
// key -> true/false. Keys are data inside that file and never name a file; any UTF-8 text is a
// valid key (a JSON file holds nothing else).
//
// The file is read once, when the store is made. A missing file gives a store that holds the
// hardware description's "dataStore.entries" (none unless it names some). A file that is not a
// JSON object (a damaged file) is logged as an error, set aside as "<file>.damaged" and
// treated as empty (not as the described entries, which only stand for a store never
// written); a file that cannot be read is logged and treated as empty; an entry that is not a
// bool is logged and left out. Every setBool rewrites the whole file
// atomically (temporary file, flush, rename), which also replaces a damaged file. Every setBool
// call is recorded for tests (MPMRATestHooks).
//
// The caller owns the returned store and deletes it. One store object is safe to use from
// several threads. Two objects of the same name do not see each other's changes; the last
// write wins.
#pragma once

#include <string>

namespace ZEL {

class DataStore {
 public:
  virtual ~DataStore() = default;

  virtual bool contains(const std::string& key) = 0;
  // The stored value; false when the key is absent.
  virtual bool getBool(const std::string& key) = 0;
  // Stores the value and writes the file. False when the file could not be written (logged);
  // the value then still holds in this object and is written with the next successful write.
  virtual bool setBool(const std::string& key, bool value) = 0;
};

// The store of `name`, or null when the name is not a plain file-name part (non-empty, only
// letters, digits, '_', '.' and '-', and not "." or ".."), when the hardware description says
// "dataStore.available": false, or when the state directory does not exist and cannot be
// created (all logged).
DataStore* makeDataStore(const std::string& name);

}  // namespace ZEL
