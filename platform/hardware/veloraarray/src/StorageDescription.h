// StorageDescription: the "storage" section of the hardware description, read into one
// ControllerDescription per controller.
//
// A controller is known by its identity: "key:" and its key when the description gives
// one, else "position:" and its 1-based position. Its records carry the defaults of a
// healthy element for every field left out; its normalised forms tell, edit by edit,
// whether its data, its element lists or the identities of its disks changed.
#pragma once

#include "FieldReader.h"
#include "VeloraArrayControllerData.h"
#include "VeloraArrayEnclosure.h"
#include "VeloraArrayLogicalDisk.h"
#include "VeloraArrayPhysicalDisk.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ControllerDescription {
  std::string identity;
  int controllerNumber = 0;        // the number its defaults are derived from
  bool serialNumberGiven = false;  // by the description, not the default
  bool supportsCarrierAuthentication = false;
  int identifyResult = 0;
  std::int64_t bumpData = 0;
  std::int64_t bumpDisks = 0;
  std::int64_t bumpSignificant = 0;
  VeloraArrayControllerData data;
  std::vector<VeloraArrayPhysicalDisk> physicalDisks;
  std::vector<VeloraArrayLogicalDisk> logicalDisks;
  std::vector<VeloraArrayEnclosure> enclosures;

  // Normalised forms (see FieldReader): the data; the three lists, their records' forms in
  // list order; the sequence of disk identities (key, id, serial number, model, enclosure box
  // number and bay of each disk, in list order). Equal forms, equal content.
  std::string dataForm;
  std::string physicalDisksForm;
  std::string logicalDisksForm;
  std::string enclosuresForm;
  std::string diskIdentitiesForm;
};

class StorageDescription {
 public:
  // The name of the section of the hardware description that holds the storage.
  static const char* const kSection;

  // The controllers of the storage section `storage` (none when it is null: the description
  // has no such section). A controller takes its number from `controllerNumbers` by identity, else
  // its position + 1. A bad field is recorded in `problems.errors` and read as its default.
  // False when the section cannot be used (two controllers with one identity or one serial
  // number): `problems.refusals` then says what, and `controllers` is untouched.
  static bool read(const nlohmann::json* storage,
                   const std::map<std::string, int>& controllerNumbers,
                   std::vector<ControllerDescription>& controllers, ReadProblems& problems);
};
