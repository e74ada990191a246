/*
 * Looks up the records of one alert class by event number in a JSON database. The constructor asks
 * databaseFor() for the parsed database: the one built into the library, or an override file when
 * the settings name one. Both texts go through parseDatabase(); a fault makes the built-in
 * database unusable as a whole, while in an override the built-in records step in for the faulty
 * parts. Parsed databases are immutable and shared, the built-in one through a function static,
 * the override through a mutex-guarded cache. getRecord() reads the map picked at construction,
 * which a later change of the file does not alter.
 */
#include "ZEL/IndicationDB.h"

#include "Logger.h"
#include "StateFile.h"
#include "ZEL/Settings.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <time.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ZEL {

// The text of data/indications.json, generated into the library at build time.
namespace embedded {
extern const unsigned char kIndicationDatabase[];
extern const std::size_t kIndicationDatabaseSize;
}  // namespace embedded

namespace {

using json = nlohmann::json;
using Database = std::map<std::string, IndicationDB::EventRecords>;

// A fault in the database text, with where it is.
class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

const json& member(const json& object, const char* name, const std::string& where) {
  const auto found = object.find(name);
  if (found == object.end()) {
    throw DatabaseError(where + ": member \"" + name + "\" is missing");
  }
  return *found;
}

const json& objectMember(const json& object, const char* name, const std::string& where) {
  const json& value = member(object, name, where);
  if (!value.is_object()) throw DatabaseError(where + ": \"" + name + "\" is not an object");
  return value;
}

std::string text(const json& object, const char* name, const std::string& where) {
  const json& value = member(object, name, where);
  if (!value.is_string()) throw DatabaseError(where + ": \"" + name + "\" is not a text");
  return value.get<std::string>();
}

// The bounds are inclusive, and `high` must not be negative, because it is also compared as an
// unsigned value. A number written as 3.0 counts as no integer and is refused.
long long integer(const json& object, const char* name, long long low, long long high,
                  const std::string& where) {
  const json& value = member(object, name, where);
  if (!value.is_number_integer()) {
    throw DatabaseError(where + ": \"" + name + "\" is not an integer");
  }
  // Unsigned values above LLONG_MAX are out of every range used here.
  const bool tooLarge = value.is_number_unsigned() &&
                        value.get<unsigned long long>() > static_cast<unsigned long long>(high);
  // A value such as 18446744073709551615 does not fit long long, so it is not converted: `high`
  // takes its place, and `tooLarge` alone makes the check below throw.
  const long long number = tooLarge ? high : value.get<long long>();
  if (tooLarge || number < low || number > high) {
    throw DatabaseError(where + ": \"" + name + "\" is outside " + std::to_string(low) + ".." +
                        std::to_string(high));
  }
  return number;
}

void onlyMembers(const json& object, const std::set<std::string>& allowed,
                 const std::string& where) {
  for (const auto& entry : object.items()) {
    if (allowed.count(entry.key()) == 0) {
      throw DatabaseError(where + ": unknown member \"" + entry.key() + "\"");
    }
  }
}

// A decimal event id without sign or leading zeros, within int.
int eventNumber(const std::string& id, const std::string& where) {
  // Ten digits are enough for INT_MAX (2147483647) and keep std::stoll within long long. The
  // digits are checked before it is called, because its own exceptions are not DatabaseErrors and
  // would pass the handlers here.
  const bool digitsOnly =
      !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string::npos;
  // "0" is accepted; "07" is refused, so that two keys cannot mean event 7, and "2147483648" is
  // refused because it exceeds int.
  if (!digitsOnly || (id.size() > 1 && id[0] == '0') || std::stoll(id) > INT_MAX) {
    throw DatabaseError(where + ": \"" + id + "\" is not an event number");
  }
  return static_cast<int>(std::stoll(id));
}

IndDBRec parseRecord(const json& value, const std::string& providerName, const std::string& eventId,
                     const std::set<long long>* categories, const std::string& where) {
  if (!value.is_object()) throw DatabaseError(where + ": the record is not an object");
  onlyMembers(
      value,
      {"perceivedSeverity", "description", "summary", "eventCategory", "alertType", "probableCause",
       "probableCauseDescription", "recommendedActions", "otherEventCategory"},
      where);
  IndDBRec record;
  record.providerName = providerName;
  record.eventID = eventId;
  record.alertConstructionNumber =
      static_cast<int>(integer(value, "perceivedSeverity", 0, 7, where));
  record.description = text(value, "description", where);
  record.summary = text(value, "summary", where);
  record.eventCategory = static_cast<int>(integer(value, "eventCategory", INT_MIN, INT_MAX, where));
  // Without a category list in the document the pointer is null and any int passes. With one, a
  // negative category is refused, since eventNumber() admits no negative key to the list.
  if (categories != nullptr && categories->count(record.eventCategory) == 0) {
    throw DatabaseError(where + ": event category " + std::to_string(record.eventCategory) +
                        " is not listed in \"eventCategories\"");
  }
  // The range keeps the cast exact: 65536, which would become 0 in 16 bits, is refused first.
  record.alertType = static_cast<unsigned short>(integer(value, "alertType", 0, 65535, where));
  record.probableCause =
      static_cast<unsigned short>(integer(value, "probableCause", 0, 65535, where));
  record.probableCauseDescription = text(value, "probableCauseDescription", where);
  record.recommendedActions = text(value, "recommendedActions", where);
  if (value.contains("otherEventCategory")) {
    record.otherEventCategory = text(value, "otherEventCategory", where);
  }
  return record;
}

// A parsed override: its records, and the faults found in it, each with its place. A record
// or an alert class that has a fault is left out and listed in `fallback`, so that the built-in
// records take its place.
struct ParsedOverride {
  Database database;
  std::vector<std::string> faults;
  // Not every entry of `faults` has a counterpart in the fallback sets: a bad event number or a
  // bad category entry is reported and nothing more.
  std::set<std::pair<std::string, int>> fallbackRecords;  // alert class, event id
  std::set<std::string> fallbackClasses;
};

// An entry with a fault leaves its number out of the set, so a record that uses that category
// becomes faulty as well and falls back.
std::set<long long> parseCategories(const json& categories, std::vector<std::string>& faults) {
  if (!categories.is_object()) throw DatabaseError("\"eventCategories\" is not an object");
  std::set<long long> numbers;
  for (const auto& entry : categories.items()) {
    const std::string where = "eventCategories/" + entry.key();
    try {
      if (!entry.value().is_string()) throw DatabaseError(where + ": the name is not a text");
      numbers.insert(eventNumber(entry.key(), where));
    } catch (const DatabaseError& e) {
      faults.emplace_back(e.what());
    }
  }
  return numbers;
}

void parseAlertClass(const std::string& name, const json& entry,
                     const std::set<long long>* categories, ParsedOverride& parsed) {
  const std::string where = "alertClasses/" + name;
  if (!entry.is_object()) throw DatabaseError(where + ": not an object");
  onlyMembers(entry, {"providerName", "events"}, where);
  const std::string providerName = text(entry, "providerName", where);
  IndicationDB::EventRecords records;
  for (const auto& event : objectMember(entry, "events", where).items()) {
    const std::string eventWhere = where + "/events/" + event.key();
    try {
      // Parsed outside the inner try: a key that is no event number names no built-in record, so
      // it is reported without a fallback.
      const int number = eventNumber(event.key(), eventWhere);
      try {
        // The right side is evaluated first (C++17), so a record that throws leaves no empty entry
        // under its number.
        records[number] =
            parseRecord(event.value(), providerName, event.key(), categories, eventWhere);
      } catch (const DatabaseError&) {
        parsed.fallbackRecords.emplace(name, number);
        throw;
      }
    } catch (const DatabaseError& e) {
      parsed.faults.emplace_back(e.what());
    }
  }
  // Stored last, so a fault of the class as a whole, which throws above, leaves nothing under its
  // name.
  parsed.database[name] = std::move(records);
}

// Throws DatabaseError when the document as a whole is unusable; a fault inside one alert
// class or one record is collected in the result instead.
ParsedOverride parseDatabase(const std::string& source) {
  json document;
  try {
    document = json::parse(source);
  } catch (const json::exception& e) {
    // The callers catch DatabaseError alone, so the parser's exception is turned into one.
    throw DatabaseError(std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) throw DatabaseError("the database is not a JSON object");
  onlyMembers(document, {"format", "eventCategories", "alertClasses"}, "the database");
  // Called for its check: any format but 1 throws, and the whole document is refused.
  static_cast<void>(integer(document, "format", 1, 1, "the database"));
  ParsedOverride parsed;
  std::set<long long> categories;
  const bool haveCategories = document.contains("eventCategories");
  if (haveCategories) categories = parseCategories(document["eventCategories"], parsed.faults);

  for (const auto& alertClass : objectMember(document, "alertClasses", "the database").items()) {
    try {
      parseAlertClass(alertClass.key(), alertClass.value(), haveCategories ? &categories : nullptr,
                      parsed);
    } catch (const DatabaseError& e) {
      parsed.faults.emplace_back(e.what());
      parsed.fallbackClasses.insert(alertClass.key());
    }
  }
  return parsed;
}

// The built-in database must be whole: any fault in it is an error of the build.
Database parseStrict(const std::string& source) {
  ParsedOverride parsed = parseDatabase(source);
  if (!parsed.faults.empty()) throw DatabaseError(parsed.faults.front());
  return std::move(parsed.database);
}

// The built-in database, or null (logged) when it is itself invalid.
std::shared_ptr<const Database> builtInDatabase(const Logger& logger) {
  // Set up once, with concurrent first callers waiting for it, and keeps either the database or
  // the text of the fault. No logging happens inside, so that each caller gets the fault in its
  // own log below.
  static const std::pair<std::shared_ptr<const Database>, std::string> loaded = [] {
    try {
      return std::make_pair(std::make_shared<const Database>(parseStrict(std::string(
                                reinterpret_cast<const char*>(embedded::kIndicationDatabase),
                                embedded::kIndicationDatabaseSize))),
                            std::string());
    } catch (const DatabaseError& e) {
      return std::make_pair(std::shared_ptr<const Database>(), std::string(e.what()));
    }
  }();
  if (!loaded.first) {
    logger.error("the built-in indication database is invalid: %s", loaded.second.c_str());
  }
  return loaded.first;
}

// The override's records with the built-in ones in the places of its faulty classes and records.
std::shared_ptr<const Database> withFallback(ParsedOverride parsed,
                                             const std::shared_ptr<const Database>& builtIn) {
  // Without a built-in database the override is used with its faulty parts left out.
  if (builtIn) {
    for (const std::string& name : parsed.fallbackClasses) {
      const auto found = builtIn->find(name);
      if (found != builtIn->end()) parsed.database[name] = found->second;
    }
    for (const auto& [name, number] : parsed.fallbackRecords) {
      const auto found = builtIn->find(name);
      if (found == builtIn->end()) continue;
      const auto record = found->second.find(number);
      // If event 12 of an override has alertType 70000, integer() throws, the class and 12 are
      // noted, and the built-in record 12 is put here; the sound records of the class stay as
      // overridden. An event that the override simply omits is not filled in.
      if (record != found->second.end()) parsed.database[name][number] = record->second;
    }
  }
  return std::make_shared<const Database>(std::move(parsed.database));
}

// What identifies one state of the override file without reading it.
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modifiedNs = 0;

  bool operator==(const FileStamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedNs == other.modifiedNs;
  }
};

std::int64_t nanoseconds(const timespec& time) {
  constexpr std::int64_t kNsPerSecond = 1000000000;
  return static_cast<std::int64_t>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

FileStamp stampOf(const std::string& path) {
  FileStamp stamp;
  struct stat status {};
  // A stat that fails for any reason gives the stamp of a missing file, and two of those compare
  // equal.
  if (::stat(path.c_str(), &status) != 0) return stamp;
  stamp.exists = true;
  stamp.device = status.st_dev;
  stamp.inode = status.st_ino;
  stamp.size = status.st_size;
  stamp.modifiedNs = nanoseconds(status.st_mtim);
  return stamp;
}

// Wall-clock time, because the result is compared with file modification times.
std::int64_t nowNs() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return nanoseconds(now);
}

// The override file as last seen: parsed once per change of its content, and its faults
// logged once per change. A file changed within kRacyNs of being read may have changed again
// without a new time stamp, so it is read again (and parsed again only when its text differs).
class OverrideCache {
 public:
  std::shared_ptr<const Database> database(const std::string& path, const Logger& logger) {
    // Held through reading and parsing, so no caller sees the fields half updated and a second
    // caller waits for the first one's parse.
    const std::lock_guard<std::mutex> lock(_mutex);
    // Taken before the read; taken after it, the stamp could describe newer content than the text
    // that was parsed.
    const FileStamp stamp = stampOf(path);
    const bool samePath = path == _path;
    // A file modified at 10 s and read at 11 s is read again, as 12 < 11 fails; once it has been
    // read at 13 s, 12 < 13 holds and the cached database is returned. For a missing file
    // modifiedNs is 0, so its answer is kept until the stamp changes.
    if (samePath && stamp == _stamp && stamp.modifiedNs + kRacyNs < _readNs) return _database;
    if (!samePath) forget(path);
    _stamp = stamp;
    _readNs = nowNs();
    std::string source;
    std::string error;
    if (statefile::readFile(path, source, error) != statefile::ReadStatus::Read) {
      const std::string reason = error.empty() ? "no such file" : error;
      if (reason != _readError) {
        logger.error("indication database %s not read: %s; using the built-in database",
                     path.c_str(), reason.c_str());
      }
      _readError = reason;
      // _database is about to hold the built-in records, so the hash must go: a file that comes
      // back with its old text would otherwise match and not be parsed.
      _contentHash.reset();
      return _database = builtInDatabase(logger);
    }
    _readError.clear();
    const std::size_t hash = std::hash<std::string>()(source);
    // A new stamp on the same text (a touched file) keeps the database. An empty optional equals
    // no hash, so a first text is parsed.
    if (_contentHash == hash) return _database;
    // Kept for an invalid text too, so that it is not parsed and reported again while it stays the
    // same.
    _contentHash = hash;
    _database = parse(path, source, logger);
    return _database;
  }

 private:
  static constexpr std::int64_t kRacyNs = 2000000000;  // two seconds

  void forget(const std::string& path) {
    _path = path;
    _stamp = FileStamp();
    _contentHash.reset();
    _readError.clear();
    _database.reset();
  }

  static std::shared_ptr<const Database> parse(const std::string& path, const std::string& source,
                                               const Logger& logger) {
    try {
      ParsedOverride parsed = parseDatabase(source);
      for (const std::string& fault : parsed.faults) {
        logger.error("indication database %s: %s; using the built-in record", path.c_str(),
                     fault.c_str());
      }
      return withFallback(std::move(parsed), builtInDatabase(logger));
    } catch (const DatabaseError& e) {
      logger.error("indication database %s is invalid: %s; using the built-in database",
                   path.c_str(), e.what());
      return builtInDatabase(logger);
    }
  }

  std::mutex _mutex;
  std::string _path;
  FileStamp _stamp;
  std::int64_t _readNs = 0;
  std::optional<std::size_t> _contentHash;
  std::string _readError;
  std::shared_ptr<const Database> _database;
};

std::shared_ptr<const Database> databaseFor(const Logger& logger) {
  const std::string path = settings::indicationDatabaseFile();
  if (path.empty()) return builtInDatabase(logger);
  // One cache serves the whole process. The setting is read at each call, so a changed path
  // reaches the cache, which then forgets the old file; an empty path bypasses it.
  static OverrideCache cache;
  return cache.database(path, logger);
}

}  // namespace

IndicationDB::IndicationDB(Logger& logger, const std::string& alertClassName) {
  const std::shared_ptr<const Database> database = databaseFor(logger);
  // Leaves _records null, as does an unknown alert class below; getRecord() then answers kNotFound
  // for every id.
  if (!database) return;
  const auto found = database->find(alertClassName);
  if (found == database->end()) {
    logger.warn("the indication database has no records for alert class %s",
                alertClassName.c_str());
    return;
  }
  // Points at the map of one class but shares ownership of the whole database, so the records stay
  // valid when the cache moves on to a newer one.
  _records = std::shared_ptr<const EventRecords>(database, &found->second);
}

// `out` is written only when a record is found.
int IndicationDB::getRecord(int eventId, IndDBRec& out) const {
  if (!_records) return kNotFound;
  const auto found = _records->find(eventId);
  if (found == _records->end()) return kNotFound;
  out = found->second;
  return kFound;
}

}  // namespace ZEL
