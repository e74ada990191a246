// The indication database of one alert class: the record of each event the class sends.
//
// The database is the JSON file data/indications.json of the layer, built into the library
// and parsed once per process on first use (thread-safe); every IndicationDB of a class then
// shares the parsed records, so making one is cheap. When the environment variable
// ZEL_INDICATION_DB names a file (settings::indicationDatabaseFile()), that file replaces the
// built-in database for the objects made while it is set. The file is parsed once per change of
// its content (a process-wide cache, guarded by a mutex, checks its time stamp and size when an
// object is made) and its faults are logged as errors once per change, with their place. A file
// that cannot be read or is not a valid database as a whole gives the built-in database; an
// alert class or a record with a fault is left out and the built-in one takes its place, so a
// typo in one record loses no alert.
//
// File format:
//   { "format": 1,
//     "eventCategories": { "<number>": "<name>", ... },
//     "alertClasses": {
//       "<alert class>": { "providerName": "...",
//                          "events": { "<event id>": { <record> }, ... } } } }
// A record holds perceivedSeverity (0..7, the record's alertConstructionNumber), description,
// summary, eventCategory (one of eventCategories), alertType (uint16), probableCause (uint16),
// probableCauseDescription, recommendedActions and, optionally, otherEventCategory. Event ids
// are decimal integers without leading zeros. Unknown members are errors, so that a misspelt
// member is caught.
#pragma once

#include "ZEL/IndDBRec.h"

#include <map>
#include <memory>
#include <string>

class Logger;

namespace ZEL {

class IndicationDB {
 public:
  static constexpr int kFound = 0;
  static constexpr int kNotFound = 1;

  // Looks up the records of `alertClassName`; problems with an override file are logged on
  // `logger`.
  IndicationDB(Logger& logger, const std::string& alertClassName);

  IndicationDB(const IndicationDB&) = delete;
  IndicationDB& operator=(const IndicationDB&) = delete;

  // kFound with `out` filled, or kNotFound with `out` untouched.
  int getRecord(int eventId, IndDBRec& out) const;

  using EventRecords = std::map<int, IndDBRec>;

 private:
  std::shared_ptr<const EventRecords> _records;  // null: no records for the class
};

}  // namespace ZEL
