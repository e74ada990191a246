#include "ZEL/IndicationDB.h"

#include "Logger.h"
#include "StateFile.h"
#include "ZEL/Settings.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstddef>
#include <set>
#include <stdexcept>
#include <utility>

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

long long integer(const json& object, const char* name, long long low, long long high,
                  const std::string& where) {
  const json& value = member(object, name, where);
  if (!value.is_number_integer()) {
    throw DatabaseError(where + ": \"" + name + "\" is not an integer");
  }
  // Unsigned values above LLONG_MAX are out of every range used here.
  const bool tooLarge = value.is_number_unsigned() &&
                        value.get<unsigned long long>() > static_cast<unsigned long long>(high);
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
  const bool digitsOnly =
      !id.empty() && id.size() <= 10 && id.find_first_not_of("0123456789") == std::string::npos;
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
  if (categories != nullptr && categories->count(record.eventCategory) == 0) {
    throw DatabaseError(where + ": event category " + std::to_string(record.eventCategory) +
                        " is not listed in \"eventCategories\"");
  }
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

std::set<long long> parseCategories(const json& categories) {
  if (!categories.is_object()) throw DatabaseError("\"eventCategories\" is not an object");
  std::set<long long> numbers;
  for (const auto& entry : categories.items()) {
    const std::string where = "eventCategories/" + entry.key();
    if (!entry.value().is_string()) throw DatabaseError(where + ": the name is not a text");
    numbers.insert(eventNumber(entry.key(), where));
  }
  return numbers;
}

Database parseDatabase(const std::string& source) {
  json document;
  try {
    document = json::parse(source);
  } catch (const json::exception& e) {
    throw DatabaseError(std::string("not valid JSON: ") + e.what());
  }
  if (!document.is_object()) throw DatabaseError("the database is not a JSON object");
  onlyMembers(document, {"format", "eventCategories", "alertClasses"}, "the database");
  static_cast<void>(integer(document, "format", 1, 1, "the database"));
  std::set<long long> categories;
  const bool haveCategories = document.contains("eventCategories");
  if (haveCategories) categories = parseCategories(document["eventCategories"]);

  Database database;
  for (const auto& alertClass : objectMember(document, "alertClasses", "the database").items()) {
    const std::string where = "alertClasses/" + alertClass.key();
    const json& entry = alertClass.value();
    if (!entry.is_object()) throw DatabaseError(where + ": not an object");
    onlyMembers(entry, {"providerName", "events"}, where);
    const std::string providerName = text(entry, "providerName", where);
    IndicationDB::EventRecords& records = database[alertClass.key()];
    for (const auto& event : objectMember(entry, "events", where).items()) {
      const std::string eventWhere = where + "/events/" + event.key();
      const int number = eventNumber(event.key(), eventWhere);
      records[number] = parseRecord(event.value(), providerName, event.key(),
                                    haveCategories ? &categories : nullptr, eventWhere);
    }
  }
  return database;
}

// A parsed database, or the reason there is none.
struct LoadedDatabase {
  std::shared_ptr<const Database> database;
  std::string error;
};

LoadedDatabase load(const std::string& source) {
  LoadedDatabase loaded;
  try {
    loaded.database = std::make_shared<const Database>(parseDatabase(source));
  } catch (const DatabaseError& e) {
    loaded.error = e.what();
  }
  return loaded;
}

const LoadedDatabase& builtInDatabase() {
  static const LoadedDatabase loaded =
      load(std::string(reinterpret_cast<const char*>(embedded::kIndicationDatabase),
                       embedded::kIndicationDatabaseSize));
  return loaded;
}

std::shared_ptr<const Database> databaseFor(const Logger& logger) {
  const std::string path = settings::indicationDatabaseFile();
  if (path.empty()) {
    const LoadedDatabase& builtIn = builtInDatabase();
    if (!builtIn.database) {
      logger.error("the built-in indication database is invalid: %s", builtIn.error.c_str());
    }
    return builtIn.database;
  }
  std::string source;
  std::string error;
  if (statefile::readFile(path, source, error) != statefile::ReadStatus::Read) {
    logger.error("indication database %s not read: %s", path.c_str(),
                 error.empty() ? "no such file" : error.c_str());
    return nullptr;
  }
  LoadedDatabase loaded = load(source);
  if (!loaded.database) {
    logger.error("indication database %s is invalid: %s", path.c_str(), loaded.error.c_str());
  }
  return loaded.database;
}

}  // namespace

IndicationDB::IndicationDB(Logger& logger, const std::string& alertClassName) {
  const std::shared_ptr<const Database> database = databaseFor(logger);
  if (!database) return;
  const auto found = database->find(alertClassName);
  if (found == database->end()) {
    logger.warn("the indication database has no records for alert class %s",
                alertClassName.c_str());
    return;
  }
  _records = std::shared_ptr<const EventRecords>(database, &found->second);
}

int IndicationDB::getRecord(int eventId, IndDBRec& out) const {
  if (!_records) return kNotFound;
  const auto found = _records->find(eventId);
  if (found == _records->end()) return kNotFound;
  out = found->second;
  return kFound;
}

}  // namespace ZEL
