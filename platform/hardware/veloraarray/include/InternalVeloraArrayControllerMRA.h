// InternalVeloraArrayControllerMRA: the storage data source, the RAID controllers of the
// server as the hardware description (see hw/HardwareDescription.h) describes them.
//
// Made by internalVeloraArrayControllerMRAFactory and owned by its caller, which deletes it
// through the virtual destructor; it owns its controllers, which stay valid while it lives.
// The first getFirstData loads the description and makes one controller per entry of its
// storage section, in order; the walk never changes after that (a controller added to the
// description later is not picked up, one removed keeps its last description). A
// description that is missing, cannot be parsed or has a bad storage section gives a data
// source without controllers, and a log line that says why.
#pragma once

#include "VeloraArrayController.h"

#include <memory>
#include <vector>

class Logger;
class StorageSource;

class InternalVeloraArrayControllerMRA {
 public:
  explicit InternalVeloraArrayControllerMRA(Logger& logger);
  InternalVeloraArrayControllerMRA(const InternalVeloraArrayControllerMRA&) = delete;
  InternalVeloraArrayControllerMRA& operator=(const InternalVeloraArrayControllerMRA&) = delete;
  virtual ~InternalVeloraArrayControllerMRA();

  // The first controller, null when there is none.
  virtual VeloraArrayController* getFirstData();
  // The controller after `present` in walk order; null at the end or for a controller
  // that is not this data source's.
  virtual VeloraArrayController* getNextData(VeloraArrayController* present);

 private:
  void walk();

  std::unique_ptr<StorageSource> _source;
  std::vector<std::unique_ptr<VeloraArrayController>> _controllers;
  bool _walked = false;
};

// Opens the storage data source; never null.
InternalVeloraArrayControllerMRA* internalVeloraArrayControllerMRAFactory(Logger& logger);
