// A small persistent map from key text to bool, one per named store.
//
// makeDataStore opens the store of a name: the file "<name>.datastore.json" in the state
// directory (settings::stateDirectory(), read when the store is made), a JSON object of
// key -> true/false. Keys are data inside that file and never name a file; any UTF-8 text is a
// valid key (a JSON file holds nothing else).
//
// The file is read when the store is made. A missing file gives a store that holds the
// hardware description's "dataStore.entries" (none unless it names some). A file that is not a
// JSON object (a damaged file) is logged as an error, set aside as "<file>.damaged" and
// treated as empty (not as the described entries, which only stand for a store never
// written); an entry that is not a bool is logged and left out. A file that cannot be read
// (a directory, a file without read permission) is logged, treated as empty and never
// replaced: every write to it fails (logged) until it can be read again.
//
// Every setBool is a read-modify-write of the whole file under an advisory lock (flock) on
// "<file>.lock" beside it: the file is read again, this object's values not yet written are
// put in (entries that are not bools are kept as they are), and the result replaces the file
// atomically (temporary file, flush, rename). So two objects or two processes writing the same
// store lose none of each other's keys; an object sees the other writers' values after its own
// next write. Every setBool call is recorded for tests (MPMRATestHooks).
//
// The caller owns the returned store and deletes it. One store object is safe to use from
// several threads.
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
