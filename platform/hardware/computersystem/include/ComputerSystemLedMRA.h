// ComputerSystemLedMRA: the simulated LED data source of the computer-system library, a walk
// over the server's LEDs as "computerSystem.led.records" lists them.
//
// getFirstData reads the description in force and delivers the first record, getNextData the
// following ones; both return 0 when they filled the record and kEnd when there is none left.
// The factory returns null when "computerSystem.led.absent" (or "computerSystem.absent") is
// true. The caller owns the data source and deletes it; a walk is guarded by the data source's
// lock.
#pragma once

#include "Logger.h"
#include "hw/RecordWalk.h"

#include <mutex>

class ComputerSystemMRALedDataObject;

class ComputerSystemLedMRA {
 public:
  static constexpr int kEnd = 1;  // no record left (or a null record)

  explicit ComputerSystemLedMRA(Logger& logger);
  virtual ~ComputerSystemLedMRA();
  ComputerSystemLedMRA(const ComputerSystemLedMRA&) = delete;
  ComputerSystemLedMRA& operator=(const ComputerSystemLedMRA&) = delete;

  // The system passes false for `flag`; it selects nothing here.
  virtual int getFirstData(bool flag, ComputerSystemMRALedDataObject* record);
  virtual int getNextData(bool flag, ComputerSystemMRALedDataObject* record);

 private:
  int deliver(ComputerSystemMRALedDataObject* record);

  Logger _logger;
  std::mutex _mutex;
  hw::RecordWalk _walk;
};

// A new LED data source, or null when the LED source is absent.
ComputerSystemLedMRA* computerSystemLedMRAFactory(Logger& logger);
