// SFWMRA: the simulated system-firmware data source (libZELSFWMRA), a walk over the firmware
// images that "systemFirmware.images" lists.
//
// getFirstData reads the description in force and delivers the first image, getNextData the
// following ones, in the description's order; each returns 0 when it filled the record and
// kEnd when no image is left. The factory returns null when the section says "absent": true.
// The caller owns the data source and deletes it; a walk is guarded by the data source's lock.
#pragma once

#include "Logger.h"
#include "hw/RecordWalk.h"

#include <mutex>

class SFWMRADataObject;

class SFWMRA {
 public:
  static constexpr int kEnd = 1;  // no image left (or a null record)

  explicit SFWMRA(Logger& logger);
  virtual ~SFWMRA();
  SFWMRA(const SFWMRA&) = delete;
  SFWMRA& operator=(const SFWMRA&) = delete;

  virtual int getFirstData(SFWMRADataObject* record);
  virtual int getNextData(SFWMRADataObject* record);

 private:
  int deliver(SFWMRADataObject* record);

  Logger _logger;
  std::mutex _mutex;
  hw::RecordWalk _walk;
};

// A new data source, or null when the system-firmware library is absent.
SFWMRA* sfwMRAFactory(Logger& logger);
