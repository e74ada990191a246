// ComputerSystemMRA: the simulated computer-system data source (libZELComputerSystemMRA),
// served from the "computerSystem" section of the hardware description.
//
// getFirstData fills the caller's record from "computerSystem.record" (or fails with
// "firstDataResult"); getUpdatedData applies "computerSystem.updated" to a record in place.
// Both read the description in force at the call, so an edit shows at the next call. The
// factory returns null when the section says "absent": true. The caller owns the data source
// and deletes it; the records it fills stay the caller's. The data source keeps no state of
// its own and may be used from several threads, each with its own record.
#pragma once

#include "Logger.h"

class ComputerSystemMRADataObject;

class ComputerSystemMRA {
 public:
  // Results of the two calls besides 0 (success) and the description's "firstDataResult".
  static constexpr int kNoRecord = 1;  // null record, or the section says "absent"

  explicit ComputerSystemMRA(Logger& logger);
  virtual ~ComputerSystemMRA();
  ComputerSystemMRA(const ComputerSystemMRA&) = delete;
  ComputerSystemMRA& operator=(const ComputerSystemMRA&) = delete;

  // 0 and the record filled, or non-zero and the record untouched. The system passes false
  // for `flag`; it selects nothing here. The description's "hostOSCaption" and
  // "lastBootUpTime" replace what the system set into the record only when they are given.
  virtual int getFirstData(bool flag, ComputerSystemMRADataObject* record);
  // Every field that "computerSystem.updated" names replaces the record's value and reads from
  // then on; getters of its "fail" list fail from then on. Other fields are left as they are.
  virtual int getUpdatedData(ComputerSystemMRADataObject* record);

 private:
  Logger _logger;
};

// A new data source, or null when the computer-system library is absent.
ComputerSystemMRA* computerSystemMRAFactory(Logger& logger);
