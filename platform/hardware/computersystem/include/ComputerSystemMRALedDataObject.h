// ComputerSystemMRALedDataObject: one LED record of the simulated computer-system library's
// LED data source (type and state of one of the server's LEDs).
//
// A new record holds nothing (both getters fail); ComputerSystemLedMRA fills it from one
// element of "computerSystem.led.records". Each getter returns 0 and fills `out`, or a
// non-zero code and leaves `out` untouched. A plain value.
#pragma once

#include "ComputerSystemMRATypes.h"
#include "hw/DescribedFields.h"

class Logger;

class ComputerSystemMRALedDataObject {
 public:
  // The record logs nothing; the logger is taken as the library's callers pass it.
  explicit ComputerSystemMRALedDataObject(Logger& logger);

  int getComputerSystemLedType(computerSystemLedTypeEnum& type) const;
  int getComputerSystemLedState(computerSystemLedStateEnum& state) const;

  // The getters, their description fields and defaults.
  static const hw::FieldTable& fieldTable();

 private:
  friend class ComputerSystemLedMRA;

  hw::DescribedFields _fields;
};
