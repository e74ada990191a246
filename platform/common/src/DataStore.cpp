#include "ZEL/DataStore.h"

#include "Logger.h"
#include "MPStoreSimulation.h"
#include "StateFile.h"
#include "ZEL/Settings.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace ZEL {
namespace {

const char kFileSuffix[] = ".datastore.json";
const char kDamagedSuffix[] = ".damaged";
const char kLockSuffix[] = ".lock";

Logger storeLogger() {
  Logger logger("ZELCommon");
  logger.appendLogSource(":DataStore");
  return logger;
}

bool isValidName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '.' || c == '-';
    if (!plain) return false;
  }
  return true;
}

// JSON texts are UTF-8; a key that is not cannot be written to the file.
bool isStorableKey(const std::string& key) {
  try {
    static_cast<void>(nlohmann::json(key).dump());
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

// Moves a damaged store file out of the way, so that it is kept for inspection and the next
// write does not replace it.
void setAside(const std::string& path, const Logger& logger) {
  const std::string damaged = path + kDamagedSuffix;
  if (std::rename(path.c_str(), damaged.c_str()) == 0) {
    logger.warn("data store file set aside as %s", damaged.c_str());
  }
}

// The entries of a store file; logs what it cannot use. False when the file as a whole is
// damaged (not a JSON object).
bool parseStore(const std::string& path, const std::string& text, const Logger& logger,
                std::map<std::string, bool>& values) {
  nlohmann::json document;
  try {
    document = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    logger.error("data store file %s is not valid JSON (%s); starting with an empty store",
                 path.c_str(), e.what());
    return false;
  }
  if (!document.is_object()) {
    logger.error("data store file %s does not hold a JSON object; starting with an empty store",
                 path.c_str());
    return false;
  }
  for (const auto& entry : document.items()) {
    if (entry.value().is_boolean()) {
      values[entry.key()] = entry.value().get<bool>();
    } else {
      logger.error(
          "data store file %s: the value of key \"%s\" is not true or false; "
          "the key is left out",
          path.c_str(), entry.key().c_str());
    }
  }
  return true;
}

// An advisory exclusive lock on the store's lock file, held while the object lives.
class StoreLock {
 public:
  explicit StoreLock(const std::string& path)
      : _fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode)) {
    if (_fd < 0) {
      _error = std::string("cannot open the lock file ") + path + ": " + std::strerror(errno);
      return;
    }
    while (::flock(_fd, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      _error = std::string("cannot lock ") + path + ": " + std::strerror(errno);
      return;
    }
    _locked = true;
  }
  ~StoreLock() {
    if (_fd >= 0) ::close(_fd);  // closing the file releases the lock
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool locked() const { return _locked; }
  const std::string& error() const { return _error; }

 private:
  static constexpr mode_t kLockFileMode = 0644;
  int _fd;
  bool _locked = false;
  std::string _error;
};

class FileDataStore : public DataStore {
 public:
  FileDataStore(const std::string& name, const std::string& path,
                std::map<std::string, bool> values, Logger logger)
      : _name(name), _path(path), _values(std::move(values)), _logger(std::move(logger)) {}

  bool contains(const std::string& key) override {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) != 0;
  }

  bool getBool(const std::string& key) override {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto found = _values.find(key);
    return found != _values.end() && found->second;
  }

  bool setBool(const std::string& key, bool value) override {
    MPStoreSimulation::noteDataStoreWrite(_name, key, value);
    if (!isStorableKey(key)) {
      _logger.error("data store file %s: a key that is not valid UTF-8 cannot be stored",
                    _path.c_str());
      return false;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _values[key] = value;
    _unwritten[key] = value;
    return writeUnwritten();
  }

 private:
  // Under the lock file: reads what the file holds now (other processes may have written it),
  // adds this object's unwritten values and writes the result.
  bool writeUnwritten() {
    const StoreLock fileLock(_path + kLockSuffix);
    if (!fileLock.locked()) {
      _logger.error("data store file %s not written: %s", _path.c_str(), fileLock.error().c_str());
      return false;
    }
    nlohmann::json document;
    if (!currentDocument(document)) return false;
    for (const auto& entry : _unwritten) document[entry.first] = entry.second;
    std::string error;
    if (!statefile::writeAtomically(_path, document.dump(2) + "\n", error)) {
      _logger.error("data store file %s not written: %s", _path.c_str(), error.c_str());
      return false;
    }
    _unwritten.clear();
    for (const auto& entry : document.items()) {
      if (entry.value().is_boolean()) _values[entry.key()] = entry.value().get<bool>();
    }
    return true;
  }

  // The file's document now; entries that are not bools are kept as they are. A missing or
  // damaged file (set aside) gives this object's values. False (logged) when the file cannot
  // be read: it is then never replaced.
  bool currentDocument(nlohmann::json& document) {
    std::string text;
    std::string error;
    switch (statefile::readFile(_path, text, error)) {
      case statefile::ReadStatus::Read:
        document = nlohmann::json::parse(text, nullptr, false);
        if (document.is_object()) return true;
        _logger.error("data store file %s is damaged; writing the values this store holds",
                      _path.c_str());
        setAside(_path, _logger);
        break;
      case statefile::ReadStatus::Missing:
        break;
      case statefile::ReadStatus::Failed:
        _logger.error("data store file %s not written: it cannot be read (%s) and is left as it is",
                      _path.c_str(), error.c_str());
        return false;
    }
    document = nlohmann::json::object();
    for (const auto& entry : _values) document[entry.first] = entry.second;
    return true;
  }

  const std::string _name;
  const std::string _path;
  std::mutex _mutex;
  std::map<std::string, bool> _values;
  std::map<std::string, bool> _unwritten;  // set here, not yet in the file
  const Logger _logger;
};

}  // namespace

DataStore* makeDataStore(const std::string& name) {
  Logger logger = storeLogger();
  if (!isValidName(name)) {
    logger.error("data store name \"%s\" is not a plain file name; no store", name.c_str());
    return nullptr;
  }
  DataStoreDescription described = MPStoreSimulation::dataStore(logger);
  if (!described.available) {
    logger.info("no data store %s: the hardware description has none", name.c_str());
    return nullptr;
  }
  const std::string directory = settings::stateDirectory();
  std::string error;
  if (!statefile::ensureDirectory(directory, error)) {
    logger.error("no data store %s: %s", name.c_str(), error.c_str());
    return nullptr;
  }
  const std::string path = statefile::joinPath(directory, name + kFileSuffix);
  std::string text;
  std::map<std::string, bool> values;
  switch (statefile::readFile(path, text, error)) {
    case statefile::ReadStatus::Read:
      // A damaged store starts empty, not from the described initial entries: the store was
      // written before, and the EV filter bits, not those entries, hold what was written.
      if (!parseStore(path, text, logger, values)) setAside(path, logger);
      break;
    case statefile::ReadStatus::Missing:
      values = std::move(described.entries);
      break;
    case statefile::ReadStatus::Failed:
      logger.error(
          "data store file %s: %s; starting with an empty store, and the file is not "
          "replaced while it cannot be read",
          path.c_str(), error.c_str());
      break;
  }
  return new FileDataStore(name, path, std::move(values), logger);
}

}  // namespace ZEL
