// MPMRA: the simulated management-processor data source (libZELMPMRA), served from the
// "managementProcessor" section of the hardware description.
//
// The walk (getFirstData, getNextData) delivers the processors that "processors" lists, in
// order, each call returning 0, and then "endCode" (2, the end of the records, unless the
// description makes the walk fail after the listed processors). The refresh calls read the
// description in force at each call and find the record's processor by its position:
// getUpdatedNicStatus returns its "nicStatus"; getUpdatedMPStatus fails with
// "statusRefreshResult" or refreshes the three event conditions (from the next step of
// "statusRefreshes", the last step repeating, or else from the processor's own fields);
// getUpdatedMPFW fails with "fwRefreshResult" or refreshes "fwVersion" and "fwDate". A refresh
// copies the values and their readability (the "fail" list of the step or the processor); a
// failed refresh leaves the record untouched. The factory returns null when the section says
// "absent": true. The caller owns the data source and deletes it; its walk and the progress
// through each processor's status steps are guarded by its lock.
#pragma once

#include "Logger.h"
#include "hw/RecordWalk.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class MPMRADataObject;

class MPMRA {
 public:
  static constexpr int kEndOfRecords = 2;
  // A refresh of a record that no listed processor (or no walk) delivered, or a null record.
  static constexpr int kNoProcessor = 1;

  explicit MPMRA(Logger& logger);
  virtual ~MPMRA();
  MPMRA(const MPMRA&) = delete;
  MPMRA& operator=(const MPMRA&) = delete;

  // "setHostNameResult" (0 by default); the name is recorded for tests (MPMRATestHooks).
  virtual int setMPHostName(const std::string& hostName);
  virtual int getFirstData(MPMRADataObject* record);
  virtual int getNextData(MPMRADataObject* record);
  // The NIC condition (2 OK, 3 disabled, 4 host NIC in use, 5 disconnected, 6 failed); 0 for a
  // record of no listed processor.
  virtual int getUpdatedNicStatus(MPMRADataObject* record);
  virtual int getUpdatedMPStatus(MPMRADataObject* record);
  virtual int getUpdatedMPFW(MPMRADataObject* record);

 private:
  // How far getUpdatedMPStatus has got through one processor's "statusRefreshes".
  struct StatusSteps {
    nlohmann::json steps;  // the list as last seen; an edited list starts again
    std::size_t taken = 0;
  };

  // The record's processor position; -1 for a null record or one no walk delivered.
  static int positionOf(const MPMRADataObject* record);
  int deliver(MPMRADataObject* record);

  Logger _logger;
  std::mutex _mutex;
  hw::RecordWalk _walk;
  int _endCode = kEndOfRecords;
  std::map<int, StatusSteps> _statusSteps;
};

// A new data source, or null when the management-processor library is absent.
MPMRA* mpMRAFactory(Logger& logger);
