// Helpers of the storage data-source tests: a data source over an inline description, and
// a description file in a temporary directory that a test edits between calls.
#pragma once

#include "InternalVeloraArrayControllerMRA.h"
#include "LogCapture.h"
#include "Logger.h"
#include "VeloraArrayController.h"
#include "hw/HardwareDescription.h"

#include <memory>
#include <string>
#include <vector>

// A data source over the JSON text `description`, walked at once; the test text is
// dropped again at the end.
class InlineStorage {
 public:
  explicit InlineStorage(const std::string& description);
  ~InlineStorage();
  InlineStorage(const InlineStorage&) = delete;
  InlineStorage& operator=(const InlineStorage&) = delete;

  // Serves `description` from now on (the controllers see it at their next reload).
  void edit(const std::string& description);
  // The controllers in walk order.
  const std::vector<VeloraArrayController*>& controllers() const { return _controllers; }
  VeloraArrayController& controller(std::size_t position = 0) { return *_controllers.at(position); }

  LogCapture log;

 private:
  Logger _logger;
  std::unique_ptr<InternalVeloraArrayControllerMRA> _source;
  std::vector<VeloraArrayController*> _controllers;
};

// A description file in a fresh temporary directory, named by ZEL_HARDWARE_DESCRIPTION for
// the life of the object. write() replaces the file atomically (write, then rename).
class DescriptionFileFixture {
 public:
  DescriptionFileFixture();
  ~DescriptionFileFixture();
  DescriptionFileFixture(const DescriptionFileFixture&) = delete;
  DescriptionFileFixture& operator=(const DescriptionFileFixture&) = delete;

  const std::string& path() const { return _path; }
  void write(const std::string& text);
  // Writes in place, without a rename (the file keeps its identity).
  void overwrite(const std::string& text);
  void remove();

 private:
  std::string _directory;
  std::string _path;
};

// A description of one controller whose storage section holds `controllerBody` (the
// members of the controller object).
std::string oneController(const std::string& controllerBody);
