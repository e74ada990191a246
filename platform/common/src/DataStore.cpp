#include "ZEL/DataStore.h"

#include "Logger.h"
#include "MPStoreSimulation.h"
#include "StateFile.h"
#include "ZEL/Settings.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>
#include <mutex>

namespace ZEL {
namespace {

const char kFileSuffix[] = ".datastore.json";
const char kDamagedSuffix[] = ".damaged";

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
    std::string error;
    if (statefile::writeAtomically(_path, serialised(), error)) return true;
    _logger.error("data store file %s not written: %s", _path.c_str(), error.c_str());
    return false;
  }

 private:
  std::string serialised() const {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : _values) document[entry.first] = entry.second;
    return document.dump(2) + "\n";
  }

  const std::string _name;
  const std::string _path;
  std::mutex _mutex;
  std::map<std::string, bool> _values;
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
      logger.error("data store file %s: %s; starting with an empty store", path.c_str(),
                   error.c_str());
      break;
  }
  return new FileDataStore(name, path, std::move(values), logger);
}

}  // namespace ZEL
